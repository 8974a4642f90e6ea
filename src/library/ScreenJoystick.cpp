/*
 * Turns a finger on the touch area into a direction and a strength for its listeners. The touch
 * tracker reports where a press begins and ends, and pointerDown holds that state in between.
 * While it is set, each frame converts the pointer's position, lets Move place the knob and update
 * dir and percentage, and then raises the drag events with both. Presses, double taps, drags and
 * releases are each announced on a pair of events, one raised right after the other.
 */
#include "library/ScreenJoystick.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "library/UITouchTracker.h"
#include "library/Vector.h"

using namespace engine;

namespace KestroLibrary {
namespace {

constexpr float DoubleTapSeconds = 0.35f;
constexpr float CanvasUnitsPerWorldUnit = 100; // Of a canvas that is drawn through a camera.
constexpr float FollowRate = 5;                // The share of the way to the finger in a second.

} // namespace

void ScreenJoystick::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("moveOnTouch", &Settings::moveOnTouch)
        .Field("moveOnDrag", &Settings::moveOnDrag)
        .Field("smoothDrag", &Settings::smoothDrag)
        .Field("resetOnRelease", &Settings::resetOnRelease)
        .Field("maxMagnitude", &Settings::maxMagnitude)
        .Field("deadZone", &Settings::deadZone)
        .Field("noInput", &Settings::noInput)
        .Field("input", &Settings::input);
}

void ScreenJoystick::Describe(TypeBuilder<ScreenJoystick>& type) {
    type.Required("_origin", &ScreenJoystick::_origin)
        .Required("_frame", &ScreenJoystick::_frame)
        .Required("_knob", &ScreenJoystick::_knob)
        .Required("_touchTracker", &ScreenJoystick::_touchTracker)
        .Field("_settings", &ScreenJoystick::_settings)
        .Operation("Activate", &ScreenJoystick::Activate)
        .Operation("Deactivate", &ScreenJoystick::Deactivate);
}

void ScreenJoystick::Activate() {
    GetObject().SetActive(true);
    _touchTracker->GetObject().SetActive(true);
}

// TouchUp ends a press in progress; otherwise pointerDown would stay set and OnFrame would carry
// on with it after the next Activate. TouchUp leaves dir and percentage as they are, so they are
// cleared here, before its events reach listeners that may read them.
void ScreenJoystick::Deactivate() {
    GetObject().SetActive(false);
    _touchTracker->GetObject().SetActive(false);
    percentage = 0;
    dir = Vec2(0);
    TouchUp();
}

void ScreenJoystick::ClearDragSubscriptions() {
    Drag.Clear();
    OnJoyStickMoved.Clear();
}

void ScreenJoystick::ClearPressSubscriptions() {
    Press.Clear();
    OnTap.Clear();
}

void ScreenJoystick::ClearDoubleTapSubscriptions() {
    DoubleTap.Clear();
    OnDoubleTapped.Clear();
}

void ScreenJoystick::ClearReleaseSubscriptions() {
    Release.Clear();
    OnReleaseTap.Clear();
}

void ScreenJoystick::ClearAllSubscriptions() {
    OnJoyStickMoved.Clear();
    OnTap.Clear();
    OnReleaseTap.Clear();
    OnDoubleTapped.Clear();
}

void ScreenJoystick::OnCreate() {
    _images = {_knob->Require<Image>(), _frame->Require<Image>()};
    Paint(_settings.noInput);
    canvas = Require<Canvas>();
    // The tracker's own rectangle is also the area within which FollowFinger lets the stick move.
    safeArea = _touchTracker->GetRect();
    _touchTracker->TouchDown.Subscribe(*this, [this](const Vec2& point) { TouchDown(point); });
    _touchTracker->TouchUp.Subscribe(*this, [this](const Vec2&) { TouchUp(); });
    // In the other canvas modes cam stays null, which Move and ToCanvasSpace take to mean that
    // positions are in screen pixels.
    if (canvas->Mode() == CanvasMode::Camera)
        cam = canvas->GetCamera();
}

void ScreenJoystick::OnStart() {
    originalPos = _origin->Position();
}

void ScreenJoystick::OnFrame() {
    if (!pointerDown)
        return;
    // The pointer is read every frame because the tracker is used only for the two ends of a
    // press. A finger that rests therefore keeps raising the drag events.
    Move(ToCanvasSpace(Input::PointerPosition()));
    Drag.Raise(dir, percentage);
    OnJoyStickMoved.Raise(dir, percentage);
}

void ScreenJoystick::TouchDown(const Vec2& screenPoint) {
    Paint(_settings.input);
    const Vec2 point = ToCanvasSpace(screenPoint);
    if (_settings.moveOnTouch)
        PlaceOrigin(Vector::ToVector3XY(point));
    // Set before the Move below, which returns at once without it.
    pointerDown = true;
    // tapDelta holds the time of the latest press, not a difference. Double taps renew it too, so
    // three quick presses after a pause raise one tap and then two double taps.
    if (Time::Now() - tapDelta < DoubleTapSeconds) {
        DoubleTap.Raise();
        OnDoubleTapped.Raise();
    } else {
        Press.Raise(point);
        OnTap.Raise(point);
    }
    tapDelta = Time::Now();
    Move(point);
}

void ScreenJoystick::TouchUp() {
    // Lets Deactivate call this whether or not a finger is down, without raising a second release.
    if (!pointerDown)
        return;
    Paint(_settings.noInput);
    pointerDown = false;
    // The next press has to leave the dead zone anew before smooth drag may hold its strength.
    pastDeadZone = false;
    _knob->SetPosition(_frame->Position());
    // The zeros come before the release events, so that a drag listener does not go on with the
    // last direction it heard.
    Drag.Raise(Vec2(0), 0);
    OnJoyStickMoved.Raise(Vec2(0), 0);
    Release.Raise();
    OnReleaseTap.Raise();
    if (_settings.resetOnRelease)
        _origin->SetPosition(originalPos);
}

void ScreenJoystick::Move(const Vec2& point) {
    if (!pointerDown)
        return;
    // Measured in canvas units, like the ring, so that the knob stays under the finger at every window size.
    const float toCanvasUnits = cam ? CanvasUnitsPerWorldUnit : 1 / canvas->ScaleFactor();
    // With no camera and a scale factor of 2, a finger 100 pixels from the ring's centre is 50
    // units away; a ring 200 units wide has a radius of 100, so the strength is 0.5.
    const Vec2 delta = (point - Vector::ToVector2XY(_frame->Position())) * toCanvasUnits;
    const float radius = _frame->Size().x / 2;
    _knob->SetAnchoredPosition(ClampLength(delta, radius));

    // The knob is held to the ring, but the strength is capped by maxMagnitude alone: at 150 units
    // and a radius of 100 it is 1.5 if the setting allows that much.
    const float strength = std::min(glm::length(delta) / radius, _settings.maxMagnitude);
    if (strength >= _settings.deadZone) {
        pastDeadZone = true;
        percentage = strength;
        dir = Normalized(delta);
        if (_settings.moveOnDrag)
            FollowFinger(point);
    } else if (_settings.smoothDrag && pastDeadZone) {
        // Back inside the dead zone after leaving it, the stick still turns but keeps its last
        // percentage instead of dropping to zero.
        dir = Normalized(delta);
    } else {
        percentage = 0;
        dir = Vec2(0);
    }
}

void ScreenJoystick::FollowFinger(const Vec2& point) {
    const std::array<Vec3, 4> corners = safeArea->WorldCorners();
    // Width runs from corner 0 to corner 3 and height from corner 0 to corner 1, so the rectangle
    // fits only an area that is not rotated.
    const Rect area{corners[0], {glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])}};
    if (!area.Contains(point))
        return;

    const Vec3 finger = Vector::ToVector3XY(point);
    if (_settings.smoothDrag) {
        // At 60 frames a second this covers about 8% of the remaining way each frame, so the stick
        // trails the finger.
        PlaceOrigin(Lerp(_origin->Position(), finger, Time::Delta() * FollowRate));
    } else {
        PlaceOrigin(finger);
        // The origin has caught up with the finger, so the knob returns to its anchor; dir and
        // percentage keep what Move worked out before the jump.
        _knob->SetAnchoredPosition(Vec2(0));
    }
}

void ScreenJoystick::PlaceOrigin(const Vec3& position) {
    _origin->SetPosition(position);
    // Setting a world position can pull the stick off its parent's plane, as on a canvas drawn
    // through a camera; a local z of 0 puts it back.
    _origin->SetLocalPosition(Vector::WithZ(_origin->LocalPosition(), 0));
}

void ScreenJoystick::Paint(const Color& color) {
    for (const Ref<Image>& image : _images)
        image->SetColor(color);
}

Vec2 ScreenJoystick::ToCanvasSpace(const Vec2& screenPoint) const {
    // World units with a camera and pixels without, so the result can be compared directly with
    // the widgets' positions.
    return cam ? Vector::ToVector2XY(canvas->ScreenToWorld(screenPoint)) : screenPoint;
}

} // namespace KestroLibrary
