#pragma once

#include <cstdint>

/// Game time: scaled, and running on across scene loads. All in seconds.
namespace engine::Time {

constexpr float PhysicsStep = 0.02f;

/// Game time since the process started.
float Now();
/// The frame's share of game time; the step's length during a physics step.
float Delta();
/// Delta, averaged over the last few frames.
float SmoothDelta();
/// As Now and Delta, whatever the scale is.
float RealNow();
float RealDelta();
std::int64_t FrameCount();

/// 0 stops physics and game time, but not frames. A change applies from the next frame.
float Scale();
void SetScale(float scale);

} // namespace engine::Time
