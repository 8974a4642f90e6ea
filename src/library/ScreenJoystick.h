#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace KestroLibrary {

class UITouchTracker;

/// A thumb-stick on a canvas, which it shares an object with. While a touch is held it moves its knob inside the ring
/// and reports a direction and a strength.
class ScreenJoystick final : public engine::Component {
public:
    struct Settings {
        static void Describe(engine::TypeBuilder<Settings>& type);

        bool moveOnTouch = false; ///< A touch moves the base to the finger.
        bool moveOnDrag = false;  ///< Past the dead zone, the base follows the finger.
        bool smoothDrag = false;  ///< It follows smoothly, and steering goes on back inside the dead zone.
        bool resetOnRelease = false;
        float maxMagnitude = 1;
        float deadZone = 0.05f; ///< Strengths below this are no input.
        engine::Color noInput;
        engine::Color input;
    };

    static void Describe(engine::TypeBuilder<ScreenJoystick>& type);

    void Activate();
    /// A touch in progress is released.
    void Deactivate();

    void ClearMoveSubscriptions() { ClearDragSubscriptions(); }
    void ClearDragSubscriptions();
    void ClearTapSubscriptions() { ClearPressSubscriptions(); }
    void ClearPressSubscriptions();
    void ClearDoubleTapSubscriptions();
    void ClearReleaseSubscriptions();
    /// Only the four events whose names begin with "On".
    void ClearAllSubscriptions();

    // Each pair is raised together, the short name first.
    /// Direction and strength: every frame of a touch, then once with zeroes.
    engine::Signal<engine::Vec2, float> Drag, OnJoyStickMoved;
    engine::Signal<engine::Vec2> Press, OnTap;
    /// In place of a press that comes quickly after another.
    engine::Signal<> DoubleTap, OnDoubleTapped;
    engine::Signal<> Release, OnReleaseTap;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void TouchDown(const engine::Vec2& screenPoint);
    void TouchUp();
    void Move(const engine::Vec2& point);
    void FollowFinger(const engine::Vec2& point);
    void PlaceOrigin(const engine::Vec3& position);
    void Paint(const engine::Color& color);
    engine::Vec2 ToCanvasSpace(const engine::Vec2& screenPoint) const;

    engine::Ref<engine::RectTransform> _origin; ///< The movable base, which holds ring and knob.
    engine::Ref<engine::RectTransform> _frame;  ///< The ring; half its width is the stick's reach.
    engine::Ref<engine::RectTransform> _knob;
    engine::Ref<UITouchTracker> _touchTracker;
    Settings _settings;

    engine::Vec2 dir{0};
    float percentage = 0;
    bool pointerDown = false;
    bool pastDeadZone = false;
    float tapDelta = 0; ///< The game time at which the last touch began.
    engine::Vec3 originalPos{0};
    engine::Ref<engine::Camera> cam; ///< Only when the canvas is drawn through a camera.
    engine::Ref<engine::RectTransform> safeArea;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::Image>> _images;
};

} // namespace KestroLibrary
