#pragma once

#include "engine/math/Shapes.h"

namespace engine {

/// The space that a collider fills: a box, or all within `radius` of an upright line (a capsule, or a sphere when the
/// line has no length), turned by `rotation`.
struct Volume {
    Vec3 center{0};
    Quat rotation = NoRotation;
    Vec3 extents{0}; ///< Half the box, or half the line in y.
    float radius = 0;
    bool isBox = false;

    static Volume Sphere(const Vec3& center, float radius) { return {center, NoRotation, Vec3(0), radius}; }

    Bounds GetBounds() const;
    bool operator==(const Volume&) const = default;
};

/// How far apart two volumes are.
struct Gap {
    float distance = 0; ///< Negative when they overlap.
    Vec3 away{0};       ///< The direction in which the first leaves the second fastest.
};

/// `round` is a sphere or a capsule.
Gap GapBetween(const Volume& round, const Volume& other);
bool Overlap(const Volume& a, const Volume& b);

} // namespace engine
