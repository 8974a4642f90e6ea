#pragma once

#include "engine/base/Signal.h"

/// Calls for later. They fire after the frame's routines, never in the frame that asked, also while the owner is
/// inactive, and never after it is destroyed. Seconds are game time.
namespace engine::Timers {

Subscription After(Object& owner, float seconds, std::function<void()> action);
Subscription AfterFrames(Object& owner, int frames, std::function<void()> action);
/// The first call comes after one period.
Subscription Every(Object& owner, float seconds, std::function<void()> action);
Subscription EveryFrames(Object& owner, int frames, std::function<void()> action);

} // namespace engine::Timers
