/*
 * Drives a joystick with simulated touches and checks its drag output, the place of its base and
 * the order of its events. Make builds the joystick and subscribes to its streams; the callbacks
 * leave their results in the fixture as text, which the tests compare. Touch positions are in
 * screen pixels, while the ring and knob are sized in canvas units, so the two agree only when the
 * canvas is not scaled.
 */
#include "library/ScreenJoystick.h"

#include "engine/ui/Widget.h"
#include "library/Kestro.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

const Vec2 Middle(270, 480);

/// A joystick with a reach of 100 canvas units in the middle of the screen.
class ScreenJoystickTest : public GameTest {
protected:
    // The default "remove" takes the CanvasScaler out of the template, so that one canvas unit is
    // one pixel. Passing "{}" keeps it with its own defaults.
    void Make(const std::string& settings, const std::string& scaler = "remove") {
        Write("templates/stick", R"(
            rect: {}
            components:
              Canvas: {}
              CanvasScaler: {}
              ScreenJoystick: {_origin: Origin, _frame: Ring, _knob: Knob, _touchTracker: Area}
            children:
              Area: {rect: {anchor: fill, size: -40}, components: {Image: {}, UITouchTracker: {}}}
              Origin:
                rect: {}
                children:
                  Ring: {rect: {size: 200}, components: {Image: {}}}
                  Knob: {rect: {size: 50}, components: {Image: {}}})");
        stick = Spawn<ScreenJoystick>("{extends: templates/stick, components: {CanvasScaler: " + scaler +
                                      ", ScreenJoystick: {_settings: " + settings + "}}}");
        // Only the latest drag is kept, rounded to one and two decimals so that tests can compare
        // it exactly.
        stick->Drag.Subscribe(Process(), [this](Vec2 dir, float strength) {
            drag = fmt::format("{:.1f},{:.1f} at {:.2f}", dir.x, dir.y, strength);
        });
        stick->Press.Subscribe(Process(), [this](Vec2) { events.push_back("press"); });
        stick->DoubleTap.Subscribe(Process(), [this] { events.push_back("double"); });
        stick->Release.Subscribe(Process(), [this] { events.push_back("release"); });
        RunSeconds(1);
    }

    // The offset counts from the middle of the screen, not from the last position of the finger.
    std::string DragTo(const Vec2& offset) {
        MoveTo(Middle + offset);
        return drag;
    }
    // This is measured in canvas units from the knob's anchor, whereas Origin below gives a
    // position on the screen.
    static Vec2 Knob() { return RectOf(Named("Knob")).AnchoredPosition(); }
    static Vec2 Origin() { return Named("Origin").GetTransform().Position(); }

    engine::Ref<ScreenJoystick> stick;
    std::string drag;
    std::vector<std::string> events;
};

TEST_F(ScreenJoystickTest, StrengthRunsFromTheDeadZoneToTheRing) {
    Make("{}");
    Press(Middle);
    EXPECT_EQ(Kestro::GetUIObjectUnderPointer(), &Named("Area"));
    EXPECT_EQ(DragTo({50, 0}), "1.0,0.0 at 0.50");
    // A pull of 150 exceeds the reach of 100, so the strength stops at 1.00 and the knob stays on
    // the ring. At 3 units the finger is in the dead zone, and even the direction becomes zero.
    EXPECT_EQ(DragTo({0, -150}), "0.0,-1.0 at 1.00");
    EXPECT_EQ(Knob(), Vec2(0, -100));
    EXPECT_EQ(DragTo({3, 0}), "0.0,0.0 at 0.00");
}

TEST_F(ScreenJoystickTest, TheRingIsTheReachOnAScaledCanvasToo) {
    Make("{}", "{}");
    Press(Middle);
    // On the scaled canvas the ring's 100 units cover only 50 pixels, so a pull of 50 pixels is
    // already full strength.
    EXPECT_EQ(DragTo({50, 0}), "1.0,0.0 at 1.00");
    EXPECT_EQ(Vec2(Named("Knob").GetTransform().Position()), Middle + Vec2(50, 0));
}

TEST_F(ScreenJoystickTest, SmoothDragKeepsSteeringInsideTheDeadZone) {
    Make("{smoothDrag: true}");
    Press(Middle);
    EXPECT_EQ(DragTo({3, 0}), "0.0,0.0 at 0.00");
    DragTo({60, 0});
    // Once the finger has left the dead zone, coming back turns the direction but keeps the last
    // strength, 0.60 from the pull of 60. Before that, the same small offset gave zero.
    EXPECT_EQ(DragTo({0, 3}), "0.0,1.0 at 0.60");
}

TEST_F(ScreenJoystickTest, TheBaseFollowsTheFingerInsideTheAreaAndReturns) {
    Make("{moveOnTouch: true, moveOnDrag: true, resetOnRelease: true}");
    Press({100, 100});
    EXPECT_EQ(Origin(), Vec2(100, 100));
    MoveTo({100, 200});
    EXPECT_EQ(Origin(), Vec2(100, 200));
    // The area ends 20 pixels inside each screen edge (size -40), so x = 5 lies outside it and the
    // base stays where it was.
    MoveTo({5, 200});
    EXPECT_EQ(Origin(), Vec2(100, 200));
    Release({5, 200});
    EXPECT_EQ(Origin(), Middle);
}

TEST_F(ScreenJoystickTest, AQuickSecondTouchIsADoubleTap) {
    Make("{}");
    // The second tap follows after 0.25 seconds and reports "double" in place of "press". The
    // third follows after 0.4 and is an ordinary press again.
    for (const float pause : {0.25f, 0.4f, 0.0f}) {
        Tap(Middle);
        RunSeconds(pause);
    }
    EXPECT_THAT(events, ElementsAre("press", "release", "double", "release", "press", "release"));
}

TEST_F(ScreenJoystickTest, DeactivatingReleasesOnlyAHeldTouch) {
    Make("{}");
    // The fixture's own subscriptions outlast this call, as the events expected at the end show.
    stick->ClearAllSubscriptions();
    stick->Deactivate();
    Tap(Middle);
    EXPECT_THAT(events, IsEmpty());

    stick->Activate();
    Press(Middle + Vec2(80, 0));
    // Deactivating ends the held touch itself: it sends the release and a zero drag, where the
    // pull of 80 had left a strength. Lifting the finger afterwards must not add a second release.
    stick->Deactivate();
    Release(Middle);
    EXPECT_THAT(events, ElementsAre("press", "release"));
    EXPECT_EQ(drag, "0.0,0.0 at 0.00");
}

} // namespace
