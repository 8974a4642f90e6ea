/*
 * Makes repeatable random streams, each drawn from one 64-bit state through Generator::Next.
 * Entropy holds a separate generator that hands out seeds, among them the one for Random::Shared.
 * It starts from the random device until Replace gives it a fixed seed.
 */
#include "engine/math/Random.h"

#include "engine/base/PerRun.h"

#include <random>

namespace engine {
namespace {

struct SeedSource {
    SeedSource() {
        std::random_device device;
        generator = Generator(std::uint64_t{device()} << 32 | device());
    }

    Generator generator;
};

struct SharedGenerator {
    Generator generator{Entropy::NextSeed()};
};

} // namespace

// SplitMix64.
std::uint64_t Generator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Generator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Counted in 64 bits, since the gap between two ints can exceed an int. The upper end is left
    // out: 0 to 3 gives 0, 1 or 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Generator::Range(float min, float max) {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    const double t = static_cast<double>(Next() & Steps) / Steps;
    return static_cast<float>(min + (double{max} - min) * t);
}

Vec3 Generator::InsideUnitSphere() {
    // Points in the cube's corners are thrown away, which keeps the rest evenly spread; the number
    // of draws used therefore varies.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1)
            return point;
    }
}

Quat Generator::Rotation() {
    for (;;) {
        const Vec4 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Stretching an even point of the 4D ball to length 1 spreads rotations evenly; very short
        // ones would magnify rounding.
        if (const float length = glm::length(point); length > 0.01f && length <= 1)
            return Quat(point.w, point.x, point.y, point.z) / length;
    }
}

Generator& Random::Shared() {
    return PerRun<SharedGenerator>().generator;
}

std::uint64_t Entropy::NextSeed() {
    return PerRun<SeedSource>().generator.Next();
}

void Entropy::Replace(std::uint64_t seed) {
    // The source goes first, because the shared generator's new seed is then drawn from it.
    PerRun<SeedSource>().generator = Generator(seed);
    Random::Shared() = Generator(NextSeed());
}

} // namespace engine
