#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state;
};

/// The generator that the game's rules share. What is only for show (particles, noise) keeps a Generator of its own.
namespace Random {
Generator& Shared();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline Vec3 InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}
inline Quat Rotation() {
    return Shared().Rotation();
}
} // namespace Random

/// Seeds for fresh generators: from the operating system, or from the run's seed when it was given one.
namespace Entropy {
std::uint64_t NextSeed();
void Replace(std::uint64_t seed);
} // namespace Entropy

} // namespace engine
