/*
 * Plays the onboarding by tapping the spot each hand points at, in windows of several widths.
 * Follow goes by position and not by the name of the target, so a hand that is misplaced at one
 * width leaves the next step unshown and fails the test.
 */
#include "engine/base/Application.h"
#include "screens/ScreensTest.h"

using namespace engine;

namespace {

/// A player who taps wherever the hand points, in a window as wide as the parameter.
class OnboardingHandTest : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    OnboardingHandTest() {
        // Set in the constructor, before a test starts the game, so that the scene is laid out for
        // this width from its first frame.
        Screen::Current().width = GetParam();
        Screen::Current().height = 960;
    }
};

TEST_P(OnboardingHandTest, LeadsThroughTheFirstFusion) {
    StartGame();
    Follow("EyesHand");
    Follow("FireGemHand");
    EXPECT_TRUE(IsShown("Electricity"));
}

TEST_P(OnboardingHandTest, LeadsThroughTheFirstUpgradesAndOnToTheStore) {
    // A saved step of 4, together with coins and a hero, starts the test at the upgrades without
    // playing the fusion first.
    Settings::SetInt("ObStep", 4);
    Settings::SetInt("Currency", 100'000);
    Own("optico", {1, 2});
    StartGame();
    for (const char* hand : {"CardsHint/Hand", "CardHand", "UpgradeHand"})
        Follow(hand);
    TapWhenShown("ContinueUpgrade");
    TapOn("CloseCollection");
    Follow("HeadquartersHint/Hand");
    Follow("Onboarding/Hand");
    EXPECT_TRUE(Settings::GetFlag("ObDone"));

    TapOn("CloseHeadquarters");
    GameEvents::Publish(GameEvents::ObEvents::ActivateStoreOb{});
    Follow("StoreHint/Hand");
    EXPECT_TRUE(IsShown("StoreView"));
}

INSTANTIATE_TEST_SUITE_P(Widths, OnboardingHandTest, testing::Values(412, 540, 720), testing::PrintToStringParamName());

} // namespace
