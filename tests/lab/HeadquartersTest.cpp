/*
 * Builds a small headquarters scene from inline documents and checks buying, pricing, the move to
 * the next headquarters and the handling of odd saved values. The constructor writes the price
 * list and the button templates. A test then saves its levels and calls Open, which stores the
 * coins, spawns the controller with its wallet and view, and opens the menu. Purchases go through
 * the buttons' click events, and the results are read from the settings, the wallet, the texts and
 * the kit's events. Levels have to be saved before Open, because the scene is set up from them.
 */
#include "core/GameEvents.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/headquarters/UpgradeButton.h"
#include "lab/wallet/Wallet.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

/// A Tower of eight levels (six of the building, two of the roof) and a Volcano of one.
class Headquarters : public GameTest {
protected:
    Headquarters() {
        // A price is looked up by the level already reached: at Building level 1 the next one
        // costs costs[1], which is 100, and buying it gives level 2. A level equal to the length
        // of the list is the last, so the Roof is full at 2.
        Write("test/prices", R"(
            type: HeadquartersConfig
            hqData:
              - hqName: The Tower
                hqType: Tower
                upgradeCosts:
                  - {hqUpgradeType: Building, costs: [0, 100, 200, 300, 400, 500]}
                  - {hqUpgradeType: Roof, costs: [50, 60]}
              - {hqName: The Volcano, hqType: Volcano, upgradeCosts: [{hqUpgradeType: Building, costs: [900]}]})");
        // The dots make the object its own button and price label, which is why TextOf with a
        // button's name reads its price.
        Write("test/button", R"(
            rect: {}
            components:
              Image: {}
              Button: {}
              Text: {}
              UpgradeButton:
                {hqUpgradeType: Building, amountToAd: 2, btn: ., costTxt: ., currencyIcon: Coin, alertImg: Alert,
                 activeSpr: sprites/icons/check, inactiveSpr: sprites/icons/clock, coinSpr: sprites/icons/coin,
                 adSpr: sprites/icons/ad}
            children: {Alert: {}, Coin: {rect: {}, components: {Image: {}}}})");
        // The crater has its own document so that a test can replace it before Open and leave the
        // Volcano without a button.
        Write("test/crater", "{extends: test/button}");
        // Most tests start with the onboarding behind them; the one about the onboarding deletes
        // this key again.
        Settings::SetFlag("HQOnboarding");
    }

    // The order matters: the wallet takes its balance from "Currency", and the events have to be
    // ready before the components that use them are spawned. The frames let these start before the
    // menu opens.
    HeroHqController& Open(int coins) {
        Settings::SetInt("Currency", coins);
        GameEvents::Init();
        auto& controller = Spawn<HeroHqController>(R"(
            components:
              ConfigLibrary: {mainConfigs: [test/prices]}
              Wallet: {}
              HeroHqController:
                {view: View, hqProgressUI: Bar, mainPos: ., leftPos: Left, rightPos: Right, hqVariants: [Tower, Volcano],
                 toastHolder: Toast, toastNameTxt: Toast}
            children:
              Left: {position: [-10, 0, 0]}
              Right: {position: [10, 0, 0]}
              Eye: {components: {Camera: {}}}
              Tower:
                active: false
                components: {Headquarter: {hqType: Tower, displayName: Tower, btnHolder: Buttons}}
                children:
                  Buttons:
                    children:
                      Building: {extends: test/button}
                      Roof: {extends: test/button, components: {UpgradeButton: {hqUpgradeType: Roof, availableAtUpgrade: 2}}}
                  Floor:
                    components:
                      Upgradable:
                        {hqType: Tower, hqUpgradeType: Building, turnOnAt: 2, moveUp: true, maxMoveLevel: 4, moveOffset: 3,
                         spawnVfxPrefab: templates/effects/poof}
              Volcano:
                active: false
                components: {Headquarter: {hqType: Volcano, displayName: Volcano, btnHolder: Buttons}}
                children: {Buttons: {children: {Crater: {extends: test/crater}}}}
              View:
                components:
                  HeroHQView:
                    {hqCamera: Eye, hqName: Name, textNotification: Notice, obViews: Lesson, obHolder: Hand,
                     obHandAnimator: Professor, oBDrHero: Professor, oBViewUpgradeHQText: Praise}
                children:
                  Name: {rect: {}, components: {Text: {}}}
                  Notice: {rect: {}, components: {Text: {}}}
                  Toast: {active: false, rect: {}, components: {Text: {}}}
                  Bar: {rect: {}, components: {Image: {}, Text: {}, HQProgressUI: {progressImg: ., textCurrentLevel: .}}}
                  Lesson:
                    children:
                      Hand: {}
                      Praise: {active: false}
                      Professor: {components: {Animator: {controller: {states: {OB_Intro: {}}}}}})");
        RunFrames();
        controller.OpenMenu();
        return controller;
    }

    // Invokes the click event directly, whether or not the button accepts taps, so a test can also
    // press one that is not on sale.
    static void Buy(const std::string& button) { Named(button).Require<Button>().onClick.Invoke(); }
    static bool IsOnSale(const std::string& button) { return Named(button).Require<Button>().AcceptsTaps(); }
    static std::string TextOf(const std::string& object) { return Named(object).Require<Text>().GetText(); }
    static float FloorHeight() { return Named("Floor").GetTransform().LocalPosition().y; }
};

} // namespace

TEST_F(Headquarters, TheFirstUpgradeIsTheBuildingsAndEndsTheOnboarding) {
    Settings::DeleteKey("HQOnboarding");
    // No coins are needed, because costs[0] is 0 and is shown as "FREE".
    Open(0);
    EXPECT_EQ(TextOf("Name"), "The Tower");
    EXPECT_EQ(TextOf("Building"), "FREE");
    // The Roof waits for its availableAtUpgrade of 2, and no level has been bought yet.
    EXPECT_FALSE(Named("Roof").IsActive());
    EXPECT_TRUE(Named("Hand").IsActive());

    RunSeconds(1.1f);
    Tap({1, 1});
    EXPECT_FALSE(Named("Professor").IsActive());

    Buy("Building");
    EXPECT_TRUE(Settings::GetFlag("ObDone"));
    EXPECT_THAT(kit->events, Contains(StartsWith("Design OnBoarding:End")));
    EXPECT_TRUE(Named("Praise").IsActive());
    // The praise is a child of the lesson, so it goes away when the whole lesson is hidden.
    RunSeconds(5.1f);
    EXPECT_FALSE(Named("Lesson").IsActive());
}

TEST_F(Headquarters, ALevelIsPaidForReportedAndBuiltAndRaisesTheDifficulty) {
    Settings::SetInt("TowerBuildingLevel", 1);
    // The 100 coins are exactly costs[1], the price of the step from level 1 to 2.
    const HeroHqController& controller = Open(100);
    EXPECT_TRUE(IsOnSale("Building"));
    // The floor has turnOnAt 2, so it is missing at level 1 and appears with the purchase.
    EXPECT_FALSE(Named("Floor").IsActive());
    EXPECT_EQ(controller.GlobalHqDifficulty(), 0);

    Buy("Building");
    EXPECT_EQ(Wallet::Instance->Balance(), 0);
    EXPECT_EQ(Settings::GetInt("TowerBuildingLevel"), 2);
    // The list has to match exactly and in this order, so an extra or a moved event fails as well.
    EXPECT_THAT(kit->events,
                ElementsAre("Resource Sink Coins 100 HQ_Upgrade Coins100", "Design RVOpportunity:HQUpgrade:Accepted",
                            StartsWith("Economy hq_upgrade"), "Design HqUpgrade:Building 1",
                            "Custom UpgradePurchased 1 False", "Custom UpgradePurchase Tower, Building 2"));
    // Difficulty follows the share of levels bought, not their number: here 2 of the Tower's 8
    // give 1. In the test of the full Tower, all 8 give 4, and the Volcano's single level adds
    // another 4.
    EXPECT_EQ(controller.GlobalHqDifficulty(), 1);
    EXPECT_TRUE(Named("Floor").IsActive());
    // The effect comes from the floor's spawnVfxPrefab.
    EXPECT_TRUE(FindObject("poof"));
    EXPECT_TRUE(Named("Roof").IsActive());
    EXPECT_FALSE(IsOnSale("Roof"));

    // An equal balance buys, but does not count as an upgrade to point out.
    Wallet::Instance->Earn(50);
    EXPECT_TRUE(IsOnSale("Roof"));
    EXPECT_FALSE(controller.IsHqUpgradeAvailable());
    // The Building now costs 200, so only the Roof at 50 can count, and 51 coins are the first
    // balance above its price.
    Wallet::Instance->Earn(1);
    EXPECT_TRUE(controller.IsHqUpgradeAvailable());
}

TEST_F(Headquarters, AStaleButtonSellsNothingWithoutTheCoinsOrBeyondTheLastLevel) {
    Settings::SetInt("TowerBuildingLevel", 1);
    Settings::SetInt("TowerRoofLevel", 2);
    // With the largest balance possible, the Roof can only be refused for being at its last level.
    Open(INT_MAX);
    EXPECT_EQ(TextOf("Roof"), "Max");
    Buy("Roof");
    // Leaves 99 coins, one short of the Building's price of 100.
    Wallet::Instance->Spend(INT_MAX - 99);
    // Spending alone does not refresh the button, so it still looks on sale. The rest of the test
    // depends on this, hence the assertion.
    ASSERT_TRUE(IsOnSale("Building"));
    Buy("Building");

    // The saved levels were 1 and 2, so a sum of 3 shows that neither press added one.
    EXPECT_EQ(Settings::GetInt("TowerBuildingLevel") + Settings::GetInt("TowerRoofLevel"), 3);
    EXPECT_EQ(Wallet::Instance->Balance(), 99);
    // The refused press has brought the button up to date.
    EXPECT_FALSE(IsOnSale("Building"));
}

TEST_F(Headquarters, EveryFewPurchasesALevelCostsAnAdInstead) {
    Open(2000);
    Buy("Building");
    Buy("Building");
    // Two purchases, as many as amountToAd, make the next level cost an ad. It reads "FREE" just
    // like a price of 0.
    EXPECT_EQ(TextOf("Building"), "FREE");

    Buy("Building");
    // An ad that cannot be shown gives no level, and the offer stays, so the next press asks for
    // an ad again.
    kit->ads.FailToDisplay();
    EXPECT_EQ(Settings::GetInt("TowerBuildingLevel"), 2);
    Buy("Building");
    kit->ads.Watch();
    EXPECT_EQ(Settings::GetInt("TowerBuildingLevel"), 3);
    // The first level cost 0, the second 100 and the third an ad, which leaves 1900 of the 2000
    // coins.
    EXPECT_EQ(Wallet::Instance->Balance(), 1900);

    Buy("Building");
    Buy("Building");
    // The presses for 300 and 400 were paid in coins and raised the level from 3 to 5. The last
    // level then shows its price, costs[5], and no third ad was requested.
    EXPECT_EQ(TextOf("Building"), "500");
    EXPECT_THAT(kit->ads.requests, ElementsAre("HQ Upgrade", "HQ Upgrade"));
}

TEST_F(Headquarters, APieceStaysAtItsTopHeightInLaterVisits) {
    Settings::SetInt("TowerBuildingLevel", 5);
    Open(0);
    // The floor rises by moveOffset for each level above turnOnAt, up to maxMoveLevel: (4 - 2) * 3
    // = 6. Without the cap, level 5 would give 9.
    EXPECT_EQ(FloorHeight(), 6);
}

TEST_F(Headquarters, AFullHeadquartersGivesWayToTheNextButTheLastStays) {
    // Six of six Building levels and one of two Roof levels leave the Tower a single purchase
    // short of full.
    Settings::SetInt("TowerBuildingLevel", 6);
    Settings::SetInt("TowerRoofLevel", 1);
    const HeroHqController& controller = Open(2000);
    int moves = 0;
    GameEvents::Receive<GameEvents::BattleLabUpgraded>().Subscribe(Process(), [&] { ++moves; });

    Buy("Roof");
    // The new headquarters is saved at the moment of purchase, before the move on screen has
    // ended.
    EXPECT_EQ(Settings::GetInt("CurrentHq"), 1);
    EXPECT_EQ(Settings::GetInt("BattleLevel"), 2);
    EXPECT_EQ(controller.GlobalHqDifficulty(), 4);
    EXPECT_EQ(TextOf("Toast"), "Tower");
    // After a move the title shows the component's displayName, while on opening it was the hqName
    // from the price list, as in "The Tower".
    EXPECT_EQ(TextOf("Name"), "Volcano");
    RunSeconds(4);
    EXPECT_FALSE(Named("Tower").IsActive() || Named("Toast").IsActive());
    EXPECT_EQ(Named("Volcano").GetTransform().Position(), Vec3(0));

    Buy("Crater");
    EXPECT_EQ(controller.GlobalHqDifficulty(), 8);
    // The Volcano is now full too, but with nothing after it no second move is announced.
    EXPECT_EQ(moves, 1);
}

TEST_F(Headquarters, ClosingTheMenuDuringTheMoveLeavesNothingHalfway) {
    Settings::SetInt("TowerBuildingLevel", 6);
    Settings::SetInt("TowerRoofLevel", 1);
    HeroHqController& controller = Open(60);
    Buy("Roof");
    // After three frames the move is still under way; closing has to settle it, as no frame runs
    // between here and the checks.
    RunFrames(3);
    controller.CloseMenu();
    controller.OpenMenu();

    EXPECT_FALSE(Named("Tower").IsActive() || Named("Toast").IsActive());
    EXPECT_EQ(Named("Volcano").GetTransform().Position(), Vec3(0));
}

TEST_F(Headquarters, SavedNumbersOutOfRangeLeaveItPlayable) {
    Settings::SetInt("CurrentHq", 77);
    Settings::SetInt("VolcanoBuildingLevel", -3);
    const HeroHqController& controller = Open(900);

    // An index of 77 is brought down to the last headquarters, and the level of -3 counts as 0, so
    // the Crater costs costs[0], which is 900.
    EXPECT_EQ(controller.CurrentHqIndex(), 1);
    EXPECT_EQ(controller.GetProgressBarFillPct(), 0);
    EXPECT_TRUE(IsOnSale("Crater"));
}

TEST_F(Headquarters, ASavedLevelBeyondThePriceListCountsAsTheLast) {
    Settings::SetInt("CurrentHq", -1);
    Settings::SetInt("TowerRoofLevel", INT_MAX);
    Settings::SetInt("TowerBuildingLevel", 1);
    const HeroHqController& controller = Open(0);

    EXPECT_EQ(controller.CurrentHqIndex(), 0);
    EXPECT_EQ(TextOf("Roof"), "Max");
    // The price stays at the last entry of [50, 60] instead of being read from beyond the list.
    EXPECT_EQ(Named("Roof").Require<UpgradeButton>().GetCurrentCost(), 60);
}

TEST_F(Headquarters, OneWithNoLevelsIsEmpty) {
    // Without an UpgradeButton the Volcano has no levels to count, and the fill must still be 0
    // and not the result of a division by zero.
    Write("test/crater", "{}");
    Settings::SetInt("CurrentHq", 1);
    EXPECT_EQ(Open(0).GetProgressBarFillPct(), 0);
}
