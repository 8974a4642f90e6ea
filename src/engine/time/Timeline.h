#pragma once

#include <cstdint>

namespace engine {

/// What Time reports. The engine advances it.
struct Timeline {
    static Timeline& Current();

    /// A longer frame counts as this long for game time, so that a stall does not throw things through walls.
    static constexpr float LongestFrame = 0.1f;

    void BeginFrame(float realSeconds);
    /// Takes one physics step's share of the game time that has passed, if there is that much.
    bool TakePhysicsStep();

    std::int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double unstepped = 0; ///< Game time that physics has yet to catch up with.
    float scale = 1;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 0;
    bool inPhysicsStep = false;
};

} // namespace engine
