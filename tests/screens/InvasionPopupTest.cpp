/*
 * Checks when the lab offers an invasion and with which heroes. Each case sets up a save before
 * the game starts, since the offer is decided from the onboarding step, the cleared levels and the
 * owned heroes.
 */
#include "screens/ScreensTest.h"
#include "screens/invasion/InvasionViewController.h"

using namespace engine;

namespace {

using InvasionPopupTest = ScreensTest;

TEST_F(InvasionPopupTest, OpensWhenDueWithASlotForEachHeroOnOffer) {
    constexpr int Done = -1;
    const struct {
        int step, cleared;
        std::size_t owned;
        // No slots means that the popup stays away. With the onboarding done it comes at 6 or 9
        // cleared, not at 3 or 7, and not without a hero; at step 2 it shows two of three owned
        // heroes.
        int slots;
    } cases[] = {{Done, 3, 3, 0}, {Done, 6, 3, 3}, {Done, 7, 3, 0}, {Done, 9, 1, 1},
                 {Done, 9, 0, 0}, {2, 1, 3, 2},    {1, 6, 3, 0}};
    const std::array heroes{"optico", "cinderpaw", "brrruiser"};

    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "step " << each.step << ", " << each.cleared << " cleared");
        Restart();
        each.step == Done ? FinishOnboarding() : Settings::SetInt("ObStep", each.step);
        Settings::SetInt("TotalClearedLevels", each.cleared);
        for (std::size_t i = 0; i < each.owned; ++i)
            Own(heroes[i]);
        StartGame();

        ASSERT_EQ(IsShown("Invasion"), each.slots > 0);
        if (each.slots > 0)
            TapOn("AcceptInvasion");
        EXPECT_EQ(IsShown("Hero1") + IsShown("Hero2") + IsShown("Hero3"), each.slots);
    }
}

TEST_F(InvasionPopupTest, TheFirstChoiceStartsTheInvasion) {
    Settings::SetInt("ObStep", 2);
    Own("cinderpaw");
    StartGame();
    std::vector<std::string> sent;
    GameEvents::Receive<GameEvents::HeroCreated>().Subscribe(
        Process(), [&](const GameEvents::HeroCreated& hero) { sent.push_back(hero.info->Name()); });

    TapOn("AcceptInvasion");
    TapWhenShown("Hero1/ChooseHero");
    // Calls the controller past its buttons, as a second tap might; only the first hero may be
    // sent.
    FindFirst<InvasionViewController>()->ChooseHero(HeroNamed("optico"));
    EXPECT_THAT(sent, testing::ElementsAre("cinderpaw"));
    EndBattle(true);
    EXPECT_TRUE(RunUntil([] { return IsShown("Crates"); }));
}

} // namespace
