/*
 * Rebuilds small vectors by value: conversions between two and three components, distances and
 * directions, and edits of a single component. The Add, Sub and Scale functions work out the new
 * component and hand it to the matching With function, which builds the result. The x and y forms
 * are templates for both vector types, while the z forms take Vec3 only. No argument is modified,
 * so callers must use the returned value.
 */
#pragma once

#include "engine/math/Math.h"

#include <concepts>
#include <vector>

/// Changed copies of vectors, and measures between them.
namespace KestroLibrary::Vector {

// Matches the exact types only, and each template takes a single V, so a call that mixes Vec2 and
// Vec3 does not compile.
template <class V>
concept AnyVector = std::same_as<V, engine::Vec2> || std::same_as<V, engine::Vec3>;

inline engine::Vec3 ToVector3XY(const engine::Vec2& v) {
    return {v.x, v.y, 0};
}
inline engine::Vec3 ToVector3XZ(const engine::Vec2& v) {
    return {v.x, 0, v.y};
}
// The letters name the target axes, so (3, 5) becomes (0, 3, 5) and v.x lands in y.
inline engine::Vec3 ToVector3YZ(const engine::Vec2& v) {
    return {0, v.x, v.y};
}
inline engine::Vec2 ToVector2XY(const engine::Vec3& v) {
    return {v.x, v.y};
}
inline engine::Vec2 ToVector2XZ(const engine::Vec3& v) {
    return {v.x, v.z};
}
inline engine::Vec2 ToVector2YZ(const engine::Vec3& v) {
    return {v.y, v.z};
}

template <AnyVector V>
float DistanceTo(const V& v, const V& target) {
    return glm::distance(v, target);
}
// Does without the square root, so compare it with a squared limit: points 5 apart give 25.
template <AnyVector V>
float DistSqr(const V& v, const V& target) {
    return engine::LengthSquared(target - v);
}
/// A unit vector, or zero when the two all but coincide.
template <AnyVector V>
V DirectionTo(const V& origin, const V& target) {
    return engine::Normalized(target - origin);
}

// The parameter is a copy, so it can be edited and returned.
template <AnyVector V>
V WithX(V v, float val) {
    v.x = val;
    return v;
}
template <AnyVector V>
V WithY(V v, float val) {
    v.y = val;
    return v;
}
inline engine::Vec3 WithZ(const engine::Vec3& v, float val) {
    return {v.x, v.y, val};
}

template <AnyVector V>
V AddToX(const V& v, float val) {
    return WithX(v, v.x + val);
}
template <AnyVector V>
V AddToY(const V& v, float val) {
    return WithY(v, v.y + val);
}
inline engine::Vec3 AddToZ(const engine::Vec3& v, float val) {
    return WithZ(v, v.z + val);
}

template <AnyVector V>
V SubFromX(const V& v, float val) {
    return WithX(v, v.x - val);
}
template <AnyVector V>
V SubFromY(const V& v, float val) {
    return WithY(v, v.y - val);
}
inline engine::Vec3 SubFromZ(const engine::Vec3& v, float val) {
    return WithZ(v, v.z - val);
}

template <AnyVector V>
V ScaleX(const V& v, float val) {
    return WithX(v, v.x * val);
}
template <AnyVector V>
V ScaleY(const V& v, float val) {
    return WithY(v, v.y * val);
}
inline engine::Vec3 ScaleZ(const engine::Vec3& v, float val) {
    return WithZ(v, v.z * val);
}

/// Evenly spaced points on a level circle around the origin. Angle 0 lies on +z and 90 degrees on +x.
std::vector<engine::Vec3> CirclePointsList(int segments, float radius, float offsetAngle = 0);
inline std::vector<engine::Vec3> CirclePointsArray(int segments, float radius, float offsetAngle = 0) {
    return CirclePointsList(segments, radius, offsetAngle);
}

} // namespace KestroLibrary::Vector
