/*
 * Walks through the lab as a player does: the guiding hands of the onboarding, the side buttons,
 * the shuffle for an ad and the list of open menus. Saves are set before the game starts, because
 * the step found there decides which hints and buttons appear.
 */
#include "battle/actors/Player.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "screens/ScreensTest.h"
#include "screens/lab/LabViewController.h"
#include "screens/store/StoreViewController.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LabScreenTest : public ScreensTest {
protected:
    static bool LabIsOnlyMenu() { return MenuController::IsOnlyMenu(FindFirst<LabViewController>()); }
};

TEST_F(LabScreenTest, MenusAreListedForEachOpeningAndNotPastTheirScene) {
    FinishOnboarding();
    StartGame();
    MenuController& store = *FindFirst<StoreViewController>();
    store.CloseMenu();
    EXPECT_TRUE(LabIsOnlyMenu());

    store.OpenMenu();
    // Two openings make two entries and one closing removes one, so the store is still listed
    // beside the lab.
    store.OpenMenu();
    store.CloseMenu();
    EXPECT_FALSE(LabIsOnlyMenu());

    // The entry left over belongs to the old scene and must go with it, or the new lab would never
    // be the only menu.
    SceneLoader::Load("Game");
    RunFrames(3);
    EXPECT_TRUE(LabIsOnlyMenu());
}

TEST_F(LabScreenTest, TheHandLeadsThroughTheFirstFusionAlsoAfterAVisitToTheSettings) {
    StartGame();
    EXPECT_FALSE(IsShown("CardsButton") || IsShown("HeadquartersButton"));
    EXPECT_FALSE(IsShown("ShuffleButton") || IsShown("StoreButton"));
    Follow("EyesHand");
    EXPECT_TRUE(IsShown("FusionGuide"));
    // The hints hide behind the settings, and the hand has to go on with the second material
    // rather than start over.
    TapOn("SettingsButton");
    EXPECT_FALSE(IsShown("LabHints"));
    TapWhenShown("CloseSettings");
    Follow("FireGemHand");
    EXPECT_FALSE(IsShown("FusionGuide"));

    ASSERT_TRUE(RunUntil([] { return IsShown("BattleGuide"); }));
    EXPECT_TRUE(IsShown("MoveHint"));
    EXPECT_FALSE(Player::Instance->CanAutoAttack());
    // Until this tap the hero holds fire; it closes the guide and lets the attack begin.
    Tap({270, 480});
    EXPECT_FALSE(IsShown("BattleGuide") || IsShown("MoveHint"));
    EXPECT_TRUE(Player::Instance->CanAutoAttack());
    EXPECT_TRUE(RunUntil([] { return IsShown("AttackTip"); }));
}

TEST_F(LabScreenTest, TheHandOpensTheCardsAtStepFour) {
    Settings::SetInt("ObStep", 4);
    Own("optico", {1, 2});
    StartGame();
    EXPECT_FALSE(IsShown("HeadquartersButton"));
    Follow("CardsHint/Hand");
    EXPECT_TRUE(IsShown("CollectionView") && IsShown("CardsGuide"));
    Tap({5, 300});
    EXPECT_FALSE(IsShown("CardsGuide"));
}

TEST_F(LabScreenTest, TheHandOpensTheHeadquartersAtStepFiveWhichHidesTheLab) {
    Settings::SetInt("ObStep", 5);
    StartGame();
    Follow("HeadquartersHint/Hand");
    EXPECT_FALSE(IsShown("LabView") || IsShown("LabCamera") || IsShown("LabHints"));
    MenuController::MenusOpen().back()->CloseMenu();
    EXPECT_TRUE(IsShown("LabView") && IsShown("LabCamera"));
}

TEST_F(LabScreenTest, AShuffleAdPaysOnceAndOnlyWhenWatched) {
    FinishOnboarding();
    StartGame();
    int shuffles = 0;
    GameEvents::Receive<GameEvents::ShuffleMaterials>().Subscribe(Process(), [&] { ++shuffles; });

    TapOn("ShuffleButton");
    kit->ads.Display();
    EXPECT_EQ(Time::Scale(), 0);
    // Closed without a reward, so nothing is shuffled.
    kit->ads.Hide();
    EXPECT_EQ(shuffles, 0);

    TapOn("ShuffleButton");
    // The second tap comes before the ad answers, and a second reward follows below; both together
    // may still shuffle just once.
    TapOn("ShuffleButton");
    kit->ads.Watch();
    kit->ads.Reward();
    ASSERT_FALSE(kit->ads.requests.empty());
    EXPECT_EQ(kit->ads.requests.back(), "Shuffle Materials");
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(Settings::GetInt("MaterialShuffles"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LabScreenTest, TheSideButtonsStayAwayOnceAHeroIsFused) {
    FinishOnboarding();
    StartGame();
    // Closing the settings brings the lab back, which must not bring back the buttons that the
    // fusion took away.
    GameEvents::Publish(GameEvents::HeroCreated{HeroNamed("optico")});
    TapOn("SettingsButton");
    TapWhenShown("CloseSettings");
    EXPECT_FALSE(IsShown("ShuffleButton") || IsShown("CardsButton"));
}

TEST_F(LabScreenTest, TheNoAdsButtonStartsThePurchase) {
    FinishOnboarding();
    StartGame();
    TapWhenShown("NoAdsButton");
    EXPECT_THAT(kit->store.requests, ElementsAre("torvane_noads"));
    EXPECT_EQ(Reported("UiInteraction No Ad Button UIGroup/LabCanvas/Main Lab View/No Ad Button"), 1);
}

} // namespace
