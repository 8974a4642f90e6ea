/*
 * Checks where tweens have brought a transform after a set number of frames, sixty to a second,
 * and whether they report their end. A move and a scaling run side by side on one transform, while
 * a new move takes over from an earlier one.
 */
#include "support/EngineTest.h"

#include "engine/time/Time.h"
#include "engine/time/Tweens.h"

using namespace engine;

namespace {

using TweensTest = EngineTest;

TEST_F(TweensTest, ATweenRunsInRealTimeOvershootsAndLandsExactly) {
    Time::SetScale(0);
    Transform& target = CreateObject("Target").GetTransform();
    int completions = 0;
    Tweens::Move(target, {10, 0, 0}, 1);
    Tweens::Scale(target, Vec3(2), 1, {Ease::OutBack, [&] { ++completions; }});

    // 42 frames are 0.7 seconds, so the move has gone 7 of its 10.
    RunFrames(42);
    EXPECT_NEAR(target.LocalPosition().x, 7, 0.01f);
    EXPECT_GT(target.LocalScale().x, 2);
    RunFrames(40);
    EXPECT_EQ(target.LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ATweenThatIsReplacedOrLosesItsTargetNeverCompletes) {
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    Transform& replaced = CreateObject("Replaced").GetTransform();
    Tweens::Move(replaced, Vec3(1), 0.5f, {.onComplete = fail});
    Tweens::Move(replaced, Vec3(-1), 0.1f);
    SceneObject& destroyed = CreateObject("Destroyed");
    Tweens::Scale(destroyed.GetTransform(), Vec3(0), 0.5f, {.onComplete = fail});
    Destroy(destroyed);

    // One second outlasts the half-second tweens, so a completion that was still pending would
    // show.
    RunSeconds(1);
    EXPECT_EQ(replaced.LocalPosition(), Vec3(-1));
}

} // namespace
