/*
 * Turns the widget's pointer callbacks into three signals, so that other code can follow a touch
 * by subscribing instead of handling pointer events itself.
 */
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace KestroLibrary {

/// Passes on the touches of its widget, each with its screen position.
class UITouchTracker final : public engine::Widget, public engine::DragHandler, public engine::PressHandler {
public:
    static void Describe(engine::TypeBuilder<UITouchTracker>&) {}

    void OnDrag(const engine::PointerEvent& event) override { TouchPosition.Raise(event.position); }
    void OnPointerDown(const engine::PointerEvent& event) override { TouchDown.Raise(event.position); }
    void OnPointerUp(const engine::PointerEvent& event) override { TouchUp.Raise(event.position); }

    // Raised from OnDrag alone; the point where a touch begins arrives through TouchDown.
    engine::Signal<engine::Vec2> TouchPosition;
    engine::Signal<engine::Vec2> TouchDown;
    engine::Signal<engine::Vec2> TouchUp;
};

} // namespace KestroLibrary
