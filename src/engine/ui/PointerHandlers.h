#pragma once

#include "engine/math/Math.h"

/// A component takes pointer events by deriving from these. An event goes to the nearest object, from the touched
/// widget upwards, that has an enabled handler for it.
namespace engine {

struct PointerEvent {
    Vec2 position{0}; ///< Screen pixels.
    Vec2 delta{0};    ///< Since the last frame.
    Vec2 pressPosition{0};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; also when a drag takes the touch over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The held pointer left the object.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, if the pointer came up on the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag begins once the held pointer has moved a little. It ends the press, unless one object handles both.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame of the drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine
