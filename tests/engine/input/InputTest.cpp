/*
 * Queues raw touches and checks what the pointer reads after whole frames. A touch queued within
 * one frame must still be seen, and a second finger may lengthen the list of touches but not move
 * the pointer.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace engine;
using Touches = EngineTest;

TEST_F(Touches, TapsQuickerThanAFrameAreEachSeenToGoDownAndUp) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended})
        Input::QueueTouch({0, {10, 20}, phase});
    std::string seen;
    // Four phases take a frame each, so the fifth reads '.'.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::PointerDown() ? 'v' : Input::PointerUp() ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST_F(Touches, ASecondFingerNeverMovesThePointerAndCountsOnlyWithMultiTouch) {
    Press({1, 1});
    Press({2, 2}, 1);
    EXPECT_EQ(Input::Touches().size(), 2u);
    Release({2, 2}, 1);
    Input::SetMultiTouchEnabled(false);
    Press({3, 3}, 1);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}
