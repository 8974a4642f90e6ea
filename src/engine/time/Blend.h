#pragma once

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

/// Calls `step` with the share of `seconds` of game time that has passed: with 0 at once, then once a frame, and last
/// with exactly 1. Inside a co_await expression, let `step` capture by reference or `this`.
template <class Step>
Routine Blend(float seconds, Step step) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1.0f);
}

} // namespace engine
