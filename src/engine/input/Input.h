#pragma once

#include "engine/math/Math.h"

#include <span>
#include <string>

namespace engine {

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    int finger = 0;
    Vec2 position{0}; ///< Screen pixels.
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's touches and typing. The mouse is a finger. A touch never begins and ends in the same frame.
namespace Input {
/// In the order they began; one that ended is listed for that frame.
std::span<const Touch> Touches();

/// The pointer is the finger that came down while no other was.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Where the pointer is, or was last.
Vec2 PointerPosition();

/// UTF-8, with '\b' for a backspace and '\n' for the return key.
const std::string& TypedText();

bool MultiTouchEnabled();
/// While it is off, a finger that comes down beside another is ignored.
void SetMultiTouchEnabled(bool enabled);

/// For the window and the test drivers; takes effect with the next frame. A move is a touch in the phase Held.
void QueueTouch(const Touch& touch);
void QueueText(const std::string& text);
/// For the engine: takes the queued events.
void BeginFrame();
} // namespace Input

} // namespace engine
