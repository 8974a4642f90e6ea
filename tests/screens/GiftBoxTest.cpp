/*
 * Opens gift boxes through their game event and takes the cards by their buttons, the first for
 * free and the others for ads. The tests check what the rewards do to the hero, the coins and the
 * cards, and that a box can be closed whatever it holds.
 */
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/world/Pickup.h"
#include "screens/ScreensTest.h"

#include <fmt/format.h>

using namespace engine;
using Gift = GiftRewardType;

namespace {

class GiftBoxTest : public ScreensTest {
protected:
    void Begin() {
        FinishOnboarding();
        StartBattle();
    }
    void Open(const std::vector<Gift>& rewards) {
        GameEvents::Publish(GameEvents::ActivateGiftBox{rewards, true});
        RunFrames();
    }
    /// The paths of the cards' buttons of this name that are shown.
    static std::vector<std::string> Shown(const std::string& button) {
        // The slots count from 1, so a shown card in the middle gives a path such as
        // "Gift2/TakeGift".
        std::vector<std::string> paths;
        for (int slot = 1; slot <= 3; ++slot)
            if (const std::string path = fmt::format("Gift{}/{}", slot, button); IsShown(path))
                paths.push_back(path);
        return paths;
    }
    void TakeAll(const std::vector<Gift>& rewards) {
        Open(rewards);
        // With no free card on show, at() throws and the test fails here.
        TapOn(Shown("TakeGift").at(0));
        // The list is made once, after the free card is taken, so buttons that vanish during the
        // loop do not disturb it.
        for (const std::string& button : Shown("WatchForGift")) {
            TapOn(button);
            kit->ads.Watch();
        }
        TapWhenShown("ContinueGifts");
    }
};

TEST_F(GiftBoxTest, EachOfTheSixRewardsActsAndEachBoxClosesOnce) {
    Begin();
    int closings = 0;
    GameEvents::Receive<GameEvents::CloseGiftBox>().Subscribe(Process(), [&] { ++closings; });
    auto& hero = *Player::Instance->ActorHero();
    // Read before the damage, so the restored health has to make up the 5 points.
    const int health = hero.Health(), damage = hero.AttackDamage();
    const float speed = hero.MoveSpeed();
    hero.ReceiveDamage(5);

    TakeAll({Gift::Hero, Gift::Coins, Gift::RestoreHealth});
    EXPECT_EQ(CardsCollected(), 1);
    EXPECT_TRUE(Coins() >= 100 && Coins() <= 200) << Coins();
    EXPECT_EQ(hero.Health(), health);

    TakeAll({Gift::CoinBoost, Gift::SpeedBoost, Gift::DamageBoost});
    EXPECT_EQ(Pickup::CoinMultiplier, 2);
    EXPECT_GT(hero.MoveSpeed(), speed);
    EXPECT_GT(hero.AttackDamage(), damage);
    EXPECT_EQ(closings, 2);
}

TEST_F(GiftBoxTest, OneCardIsFreeAndAFailedAdGrantsNothing) {
    Begin();
    Open(std::vector(3, Gift::Hero));
    TapOn("Gift2/TakeGift");
    // Comes while the first box is still open and must not replace it, which would offer a free
    // card again.
    Open({Gift::CoinBoost});
    EXPECT_TRUE(Shown("TakeGift").empty());

    TapOn("Gift1/WatchForGift");
    kit->ads.FailToDisplay();
    EXPECT_THAT(Shown("WatchForGift"), testing::ElementsAre("Gift1/WatchForGift", "Gift3/WatchForGift"));
    EXPECT_EQ(CardsCollected(), 1);
    EXPECT_EQ(Reported("Design FreeCrateReward:CrateReward:Hero:Accepted"), 1);
}

TEST_F(GiftBoxTest, SpareCardsAreHiddenAndEvenAnEmptyBoxCloses) {
    Begin();
    Open({});
    EXPECT_TRUE(Shown("Card").empty());
    TapOn("ContinueGifts");
    Open({Gift::CoinBoost, Gift::SpeedBoost});
    EXPECT_EQ(Shown("Card").size(), 2u);
}

TEST_F(GiftBoxTest, AHeroCardWithNoHeroToGivePaysCoins) {
    // Files of their own, since a catalogue that lists some entries of a set must list them all.
    Write("test/sizzlewag", "extends: catalogue/heroes/sizzlewag");
    Write("test/optico", "extends: catalogue/heroes/optico");
    Write("catalogue/hero_database", R"(
        type: HeroDatabase
        heroes: [test/sizzlewag]
        specialHeroes: [test/optico])");
    Begin();
    TakeAll({Gift::Hero});
    // The same lower bound as that of a coin card, which gives 100 to 200.
    EXPECT_GE(Coins(), 100);
}

} // namespace
