#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x east, y up, z north. Angles are degrees; Euler angles apply z, then x, then y.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

constexpr float Pi = 3.14159265358979f;

/// The nearest integer, halves to even. NaN, infinities and whatever else does not fit give the smallest integer.
int RoundToInt(double value);
/// As RoundToInt, towards zero.
int TruncateToInt(double value);
/// As RoundToInt, downwards.
int FloorToInt(double value);
/// A sum that stops at the ends of the integer range.
int SaturatingAdd(int a, int b);
/// A product that stops at the ends of the integer range.
int SaturatingMultiply(int a, int b);

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Rises from 0 to `length` and falls back, again and again.
float PingPong(float time, float length);

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero when the length is 0.00001 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float limit) {
    return LengthSquared(v) > limit * limit ? Normalized(v) * limit : v;
}

/// True below a squared length of 1e-10.
bool IsZero(const Vec3& v);
/// Lands exactly on `to` when it is no farther than `step`.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);
/// 0 to 180; 0 when either vector has next to no length.
float AngleBetween(const Vec3& a, const Vec3& b);

Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = WorldUp);
/// Spherical and normalised linear blends by the shorter way; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Nlerp(const Quat& from, const Quat& to, float t);
/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace engine
