#pragma once

#include "engine/scene/Component.h"

/// Relays the battle's joystick as a movement, and tells a flick at the end of a touch from a plain release.
class InputGestureEvents final : public engine::Component {
public:
    static inline engine::Ref<InputGestureEvents> Instance;

    static void Describe(engine::TypeBuilder<InputGestureEvents>& type);

    void Deactivate();

    /// Direction times strength: every frame while the stick is held, and zero once when it is let go.
    engine::Signal<engine::Vec2> OnDrag;
    engine::Signal<engine::Vec2> OnPress;
    engine::Signal<> OnSwipe;
    engine::Signal<> OnRelease;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { dragDetection.Stop(); }

    void OnJoyStickMoved(const engine::Vec2& dir, float mag) const;
    void OnJoystickTap(const engine::Vec2& position) const;
    engine::Routine DragDetection() const;

    int dragFrames = 1;     ///< Frames between samples of the pointer.
    float dragDistance = 0; ///< Pixels from the last sample beyond which a release is a swipe.

    engine::RoutineHandle dragDetection;
};
