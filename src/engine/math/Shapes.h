#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0}; ///< Half the size.

    /// Around the `position` of each of `vertices`; empty when there are none.
    static Bounds Around(const auto& vertices) {
        Vec3 min(INFINITY), max(-INFINITY);
        for (const auto& vertex : vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return vertices.empty() ? Bounds{} : FromCorners(min, max);
    }
    static Bounds FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    void Enclose(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; ///< A unit vector.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine
