/*
 * Plays the hero cards with the game's own content: grants, upgrade prices and conditions,
 * folders, the upgrade window with its toast, and the onboarding that teaches the first upgrade. A
 * test puts the heroes it owns into the save, starts the game or a battle, then works the menu by
 * its controller and buttons. Results are read from the saved records and from the texts on the
 * screen. The inventory is looked up among the live objects, so its helpers need a started game.
 */
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "core/config/BuffData.h"
#include "core/config/HeroDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "lab/cards/CardCollection.h"
#include "lab/cards/CardFolder.h"
#include "lab/cards/CardInventoryController.h"
#include "lab/cards/HeroCard.h"
#include "screens/ScreensTest.h"

using namespace engine;
using namespace GameSystem;

namespace {

/// The shipped card collection.
class Cards : public ScreensTest {
protected:
    static CardInventoryController& Inventory() { return *Ref(FindFirst<CardInventoryController>()); }
    static CardCollection& Collection() { return Named("Folders").Require<CardCollection>(); }
    static HeroProgress Record(const std::string& hero) { return PrefsManager::GetHeroCardData(HeroNamed(hero)); }
    // A card with nothing but a level is enough to ask for a price.
    static int PriceAt(int level) { return Inventory().CalculateUpgradeCost({.Progress = {level, 0}}); }
    // Earns the difference, which is negative if the player has more: from 300 coins to 100 it
    // earns -200.
    static void SetCoins(int coins) { Wallet::Instance->Earn(coins - Coins()); }
    static int Number(const std::string& path) { return std::stoi(TextOf(path)); }

    // Cards without details show no hero and are passed over. Heroes are compared by address, so
    // the card must refer to the very object that HeroNamed returns.
    static HeroCard& CardOf(const std::string& hero) {
        for (HeroCard* card : Collection().Cards())
            if (card->Details() && card->Details()->info == &HeroNamed(hero))
                return *card;
        throw std::runtime_error("No card shows " + hero);
    }

    // The frames in between give the menu time to build its cards. The card's handler is called
    // directly, without a tap on the screen.
    void OpenWindow(const std::string& hero) {
        Inventory().OpenMenu();
        RunFrames(2);
        CardOf(hero).CardButton()->onClick.Invoke();
        RunFrames(2);
    }
};

} // namespace

TEST_F(Cards, TheFirstGrantMakesAHeroOwnedAndLaterOnesAddCards) {
    StartGame();
    GameEvents::Publish(GameEvents::HeroProgressUpdate{HeroNamed("optico")});
    EXPECT_EQ(Record("optico"), (HeroProgress{1, 1}));
    GameEvents::Publish(GameEvents::HeroProgressUpdate{HeroNamed("optico")});
    EXPECT_EQ(Inventory().FindOwned(HeroNamed("optico"))->Progress, (HeroProgress{1, 2}));

    // A hero made from optico but with a key of its own, which is not among the collection's
    // heroes: progress for it must leave no record.
    Write("test/stranger", "{extends: catalogue/heroes/optico, prefKey: stranger}");
    Inventory().AddProgressToCard(Content::Load<HeroData>("test/stranger"));
    EXPECT_FALSE(Settings::HasKey("HeroCard_stranger"));

    // The unlock gives brrruiser its first card and the next call a second, hence level 1 with two
    // cards.
    Inventory().UnlockAllHeroes();
    Inventory().AddOneToAllCards();
    EXPECT_EQ(Record("brrruiser"), (HeroProgress{1, 2}));
}

TEST_F(Cards, AnUpgradeTakesCardsCoinsAndAHeadquartersThatAllowsTheLevel) {
    StartGame();
    EXPECT_EQ(PriceAt(2), 5 * PriceAt(1));
    EXPECT_EQ(PriceAt(4), 15 * PriceAt(1));

    struct Case {
        HeroProgress record;
        int spareCoins, headquarters;
        bool allowed;
    };
    // The records are level and cards. Level 1 passes with two cards and the exact price, and
    // fails for a single coin less. Level 2 fails because it takes three cards. Level 3 has cards
    // to spare, but has to wait for headquarters 2.
    for (const Case& c : {Case{{1, 2}, 0, 1, true}, Case{{1, 2}, -1, 1, false}, Case{{2, 2}, 0, 1, false},
                          Case{{3, 9}, 0, 1, false}, Case{{3, 9}, 0, 2, true}}) {
        SetCoins(PriceAt(c.record.currentLevel) + c.spareCoins);
        PrefsManager::SetCurrentHQLevel(c.headquarters);
        EXPECT_EQ(Inventory().CanUpgradeCard({.Progress = c.record}), c.allowed) << c.record.currentLevel;
    }
}

TEST_F(Cards, FoldersListOwnedHeroesFirstLockLaterHeadquartersAndEndInTeasers) {
    FinishOnboarding();
    Own("brrruiser");
    StartGame();
    Inventory().OpenMenu();

    const std::vector<Ref<CardFolder>> folders = Collection().CardFolders();
    ASSERT_EQ(folders.size(), 8u);
    EXPECT_EQ(folders[0]->CardList()[0].Get(), &CardOf("brrruiser"));
    EXPECT_FALSE(folders[0]->CardList()[1]->Details());
    EXPECT_FALSE(folders[0]->Vignette()->IsActive());
    EXPECT_TRUE(folders[2]->Vignette()->IsActive());
    EXPECT_THAT(folders[2]->TextUnlocks()->GetText(), testing::EndsWith(" Atlantis HQ"));
    EXPECT_EQ(folders[7]->CardList().size(), 8u);

    Inventory().CloseMenu();
    // Closing destroys the folders; after a frame the references held here read as empty.
    RunFrames();
    EXPECT_FALSE(folders[0]);
}

TEST_F(Cards, APaidUpgradeKeepsTheSpareCardsAndPlaysItsToast) {
    FinishOnboarding();
    Own("optico", {2, 5});
    StartGame();
    SetCoins(3 * PriceAt(2));
    OpenWindow("optico");
    // Closed and opened again, so that a button left wired twice would show as a second upgrade or
    // payment.
    TapOn("CloseUpgrade");
    OpenWindow("optico");
    TapOn("UpgradeCard");

    // Level 2 takes three of the five cards and leaves two. Of coins worth three upgrades, one is
    // spent.
    EXPECT_EQ(Record("optico"), (HeroProgress{3, 2}));
    EXPECT_EQ(Coins(), 2 * PriceAt(2));
    EXPECT_EQ(Reported("Design HeroUpgrade:Optico 3"), 1);
    EXPECT_EQ(CardOf("optico").Level(), 3);
    EXPECT_FALSE(IsShown("UpgradeWindow"));

    const auto toast = [] {
        return std::vector{Number("UpgradeToast/Level"), Number("UpgradeToast/Count"), Number("UpgradeToast/Total")};
    };
    // The toast starts from the old state, level 2 with 3 of 3 cards, turns to level 3 with 0 of
    // 4, then counts up the two spare cards. The bar ends at 2 of 4, which is 0.5, and only then
    // is there a button to close it.
    EXPECT_THAT(toast(), testing::ElementsAre(2, 3, 3));
    RunSeconds(2);
    EXPECT_THAT(toast(), testing::ElementsAre(3, 0, 4));
    EXPECT_FALSE(Named("UpgradeToast").GetInChildren<Button>());
    RunSeconds(1.6f);
    EXPECT_THAT(toast(), testing::ElementsAre(3, 2, 4));
    EXPECT_EQ(Named("UpgradeToast").GetInChildren<Slider>()->Value(), 0.5f);
    TapOn(Ref(Named("UpgradeToast").GetInChildren<Button>())->ObjectName());
    EXPECT_FALSE(IsShown("UpgradeToast"));
}

TEST_F(Cards, TheWindowShowsTheStrengthThatTheHeroHasInBattle) {
    // One above the largest number of stacks of the level buff: with 9 stacks this would be level
    // 10. The level after it shows whether the window still agrees with the battle past that
    // point.
    const int topLevel = HeroNamed("optico").HeroPrefab()->LevelBuff()->MAXStacks() + 1;
    std::map<int, std::pair<int, int>> now, next;
    for (const int level : {1, 2, topLevel, topLevel + 1}) {
        // A fresh run for each level, so that the hero enters battle with the record just written.
        Restart();
        FinishOnboarding();
        Own("optico", {level, 0});
        StartBattle();
        OpenWindow("optico");
        const Hero& hero = Player::Instance->Require<Hero>();
        now[level] = {Number("UpgradeWindow/Health/Value"), Number("UpgradeWindow/Damage/Value")};
        next[level] = {hero.MaxHealth() + Number("Health/Gain/Label"),
                       hero.AttackDamage() + Number("Damage/Gain/Label")};
        EXPECT_EQ(now[level], std::pair(hero.MaxHealth(), hero.AttackDamage())) << level;
    }
    // The gain promised at one level, added to the strength there, must give exactly what the
    // window shows at the next, also beyond the top level.
    EXPECT_EQ(next[1], now[2]);
    EXPECT_EQ(next[topLevel], now[topLevel + 1]);
}

TEST_F(Cards, TheOnboardingHoldsThePlayerUntilTheFirstUpgradeInWhicheverFolder) {
    const HeroList heroes = Content::Load<HeroDatabase>("catalogue/hero_database").Heroes();
    // The first hero that the Volcano headquarters unlocks, so the card to be taught is not in
    // optico's folder.
    const std::string taught = (*std::ranges::find(heroes, HeadQuarterType::Volcano, &HeroData::UnlockHqType))->Name();
    Settings::SetInt("ObStep", 4);
    Own("optico");
    // Two cards at level 1 are enough for an upgrade, and the coins set below are its exact price.
    Own(taught, {1, 2});
    StartGame();
    SetCoins(PriceAt(1));
    Inventory().OpenMenu();
    EXPECT_TRUE(CardOf(taught).ObPanel()->IsActive());
    EXPECT_FALSE(CardOf("optico").CardButton()->IsInteractable());

    // Neither this close nor the one of the window below has any effect yet: the card can still be
    // clicked, and the window stays with its hand.
    Inventory().CloseMenu();
    CardOf(taught).CardButton()->onClick.Invoke();
    RunFrames(2);
    TapOn("CloseUpgrade");
    EXPECT_TRUE(IsShown("UpgradeWindow") && IsShown("UpgradeHand"));

    TapOn("UpgradeCard");
    EXPECT_EQ(Settings::GetInt("ObStep"), 5);
    EXPECT_TRUE(Settings::GetFlag("UpgradeOb"));
    // The same call that was ignored before the upgrade now closes the menu.
    Inventory().CloseMenu();
    EXPECT_FALSE(IsShown("CollectionView"));
}

TEST_F(Cards, TheOnboardingLetsAPlayerWhoIsShortOfCoinsLeave) {
    Settings::SetInt("ObStep", 4);
    // The same step and enough cards, but no coins are given, so the upgrade cannot be paid for;
    // holding the player here would leave no way out.
    Own("optico", {1, 2});
    StartGame();
    OpenWindow("optico");
    TapOn("CloseUpgrade");
    EXPECT_FALSE(IsShown("UpgradeWindow"));
    Inventory().CloseMenu();
    EXPECT_FALSE(IsShown("CollectionView"));
}
