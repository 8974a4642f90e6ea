/*
 * Gathers touches and text in queues as they arrive and turns them into one steady picture for
 * each frame. BeginFrame ages the touches of the last frame, then feeds queued events through
 * State::Take until one is refused; that one and those behind it wait, so their order holds. The
 * query functions read the result from the shared PerRun<State>.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace engine::Input {
namespace {

struct State {
    std::deque<Touch> queued;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    Vec2 pointerPosition{0};
    std::string queuedText, text;
    bool multiTouch = true;

    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    /// False when the event must wait for the next frame, so that every press and release is seen.
    bool Take(const Touch& event) {
        Touch* touch = Find(event.finger);
        // Began or Ended means the touch has already changed this frame. A press and release
        // queued together thus show as Began in one frame and Ended in the next.
        if (touch && touch->phase != TouchPhase::Held)
            return false;
        if (touch) {
            touch->position = event.position;
            touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Held;
        } else if (event.phase == TouchPhase::Began) {
            return Begin(event);
        }
        return true;
    }

    bool Begin(const Touch& event) {
        // While an ended touch is still listed, the list is not empty and the newcomer could not
        // become the pointer, so it waits a frame.
        if (std::ranges::count(touches, TouchPhase::Ended, &Touch::phase) > 0)
            return false;
        if (touches.empty())
            pointerFinger = event.finger;
        // With multi-touch off the second finger is left out but still counts as taken; its later
        // moves and release find no touch and are dropped.
        if (touches.empty() || multiTouch)
            touches.push_back(event);
        return true;
    }

    const Touch* Pointer() { return pointerFinger ? Find(*pointerFinger) : nullptr; }
};

bool PointerIs(TouchPhase phase) {
    const Touch* pointer = PerRun<State>().Pointer();
    return pointer && pointer->phase == phase;
}

} // namespace

std::span<const Touch> Touches() {
    return PerRun<State>().touches;
}

bool PointerDown() {
    return PointerIs(TouchPhase::Began);
}

bool PointerHeld() {
    return PointerIs(TouchPhase::Began) || PointerIs(TouchPhase::Held);
}

bool PointerUp() {
    return PointerIs(TouchPhase::Ended);
}

Vec2 PointerPosition() {
    return PerRun<State>().pointerPosition;
}

const std::string& TypedText() {
    return PerRun<State>().text;
}

bool MultiTouchEnabled() {
    return PerRun<State>().multiTouch;
}

void SetMultiTouchEnabled(bool enabled) {
    PerRun<State>().multiTouch = enabled;
}

void QueueTouch(const Touch& touch) {
    PerRun<State>().queued.push_back(touch);
}

void QueueText(const std::string& text) {
    PerRun<State>().queuedText += text;
}

void BeginFrame() {
    State& state = PerRun<State>();
    // Must come before the erasing: PointerUp looks for the pointer among the touches, and would
    // miss a finger already removed.
    if (PointerUp())
        state.pointerFinger.reset();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Held;

    while (!state.queued.empty() && state.Take(state.queued.front()))
        state.queued.pop_front();
    if (const Touch* pointer = state.Pointer())
        state.pointerPosition = pointer->position;
    state.text = std::exchange(state.queuedText, {});
}

} // namespace engine::Input
