#pragma once

#include "engine/math/Shapes.h"

#include <array>

namespace engine {

/// Where a picture is taken from, and what falls inside it.
struct View {
    /// `slopes` is half the width and height of the picture at a distance of 1.
    View(const Vec3& position, const Quat& rotation, const Vec2& slopes, float nearClip, float farClip);

    /// May be true for a box just outside a corner.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Vec3& point) const { return glm::dot(point - position, forward); }

    Vec3 position, right, up, forward;
    Vec2 slopes;
    Mat4 worldToClip;
    std::array<Vec4, 6> planes; ///< They face inwards.
};

} // namespace engine
