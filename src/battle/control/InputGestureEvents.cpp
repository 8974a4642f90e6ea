/*
 * Turns a joystick's signals and the raw pointer into the signals of this component. The two paths
 * do not meet: the joystick feeds OnDrag and OnPress, while a routine started at each enable
 * follows the pointer and raises OnSwipe or OnRelease once it is let go. If `Instance` is already
 * set, a newcomer destroys its own object.
 */
#include "battle/control/InputGestureEvents.h"

#include "battle/level/BattleLabController.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "library/ScreenJoystick.h"

using namespace engine;

void InputGestureEvents::Describe(TypeBuilder<InputGestureEvents>& type) {
    type.Field("dragFrames", &InputGestureEvents::dragFrames)
        .Field("dragDistance", &InputGestureEvents::dragDistance)
        .Operation("Deactivate", &InputGestureEvents::Deactivate)
        .ClassField("Instance", Instance);
}

void InputGestureEvents::OnValidate() {
    // With 0, the sampling loop would never wait for a frame and would spin without end while the
    // pointer is held.
    if (dragFrames < 1)
        throw std::invalid_argument("dragFrames must be at least 1");
}

void InputGestureEvents::OnCreate() {
    if (Instance)
        Destroy(GetObject());
    else
        Instance = this;
}

void InputGestureEvents::OnEnable() {
    dragDetection = StartRoutine(DragDetection());
}

void InputGestureEvents::OnStart() {
    KestroLibrary::ScreenJoystick& joystick = *BattleLabController::Instance->Joystick();
    joystick.Drag.Subscribe(*this, [this](const Vec2& dir, float mag) { OnJoyStickMoved(dir, mag); });
    joystick.Press.Subscribe(*this, [this](const Vec2& position) { OnJoystickTap(position); });
}

void InputGestureEvents::Deactivate() {
    StopAllRoutines();
    GetObject().SetActive(false);
}

void InputGestureEvents::OnJoyStickMoved(const Vec2& dir, float mag) const {
    // The length of `dir` is dropped, so the strength comes from `mag` alone.
    OnDrag.Raise(Normalized(dir) * mag);
}

void InputGestureEvents::OnJoystickTap(const Vec2& position) const {
    OnPress.Raise(position);
}

Routine InputGestureEvents::DragDetection() const {
    while (true) {
        co_await Until(Input::PointerDown);
        Vec2 sample(0);
        do {
            // Taken anew every `dragFrames` frames, so that at the release it is at most that many
            // frames old.
            sample = Input::PointerPosition();
            for (int frame = 0; frame < dragFrames && !Input::PointerUp(); ++frame)
                co_await NextFrame();
        } while (Input::PointerHeld());

        // Only the last stretch counts: with `dragDistance` 50, a touch that crosses the screen
        // and then rests is a release, while one that moves 80 pixels since the last sample is a
        // swipe.
        if (glm::distance(sample, Input::PointerPosition()) > dragDistance)
            OnSwipe.Raise();
        else
            OnRelease.Raise();
    }
}
