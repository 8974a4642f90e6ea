/*
 * Holds arithmetic that has to behave at its edges: conversions to int, repeating values, and
 * rotations. The conversions round in double and share WholeToInt, while the saturating sums go
 * through 64 bits and Saturate. Rotations take and give degrees but work in radians inside, and
 * vectors with next to no length are caught before they are normalised.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int SmallestInt = std::numeric_limits<int>::min();
constexpr int LargestInt = std::numeric_limits<int>::max();

int WholeToInt(double whole) {
    // A double holds both limits exactly, and NaN fails the comparisons, so the cast only sees
    // values that fit.
    return whole >= SmallestInt && whole <= LargestInt ? static_cast<int>(whole) : SmallestInt;
}

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, SmallestInt, LargestInt));
}

/// To 0 up to 360. Rounding noise just below 0 reads as 0.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

int RoundToInt(double value) {
    return WholeToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    return WholeToInt(std::trunc(value));
}

int FloorToInt(double value) {
    return WholeToInt(std::floor(value));
}

int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

float PingPong(float time, float length) {
    const float period = 2 * length;
    // Rounding down keeps the phase positive for negative times too. With length 2, time 5 gives
    // phase 1 and result 1; time -1 gives phase 3 and also 1.
    const float phase = std::clamp(time - std::floor(time / period) * period, 0.0f, period);
    return length - std::abs(phase - length);
}

bool IsZero(const Vec3& v) {
    return LengthSquared(v) < 1e-10f;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The forward axis's length along the ground. It is never negative, so pitch stays within 90
    // degrees of level: looking up by 30 reads as 330.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f)
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsZero(axis) ? NoRotation : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (LengthSquared(forward) < 1e-20f)
        return NoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // Here up runs along the view, so the sideways axis is world right with its part along z taken
    // off, or comes from world up when z lies close to world right.
    if (IsZero(x))
        x = std::abs(z.x) < 0.9f ? WorldRight - z * z.x : glm::cross(WorldUp, z);
    x = glm::normalize(x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    const float weight = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // negated one is nearer.
    return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The scale multiplies whole columns, the rotated axes, so it acts before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
