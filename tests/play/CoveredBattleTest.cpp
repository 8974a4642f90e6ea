#include "battle/actors/Player.h"
#include "lab/headquarters/HeroHqController.h"
#include "play/PlayTest.h"

namespace {

using CoveredBattle = PlayTest;

// A menu over a battle swallows the thumb, so the bot, like a player, closes it before it fights on.
TEST_F(CoveredBattle, TheBotClosesAMenuLeftOverItsBattleAndFightsItToTheEnd) {
    Launch({{"ObDone", 1}, {"ObStep", 6}, {"UpgradeOb", 1}, {"HQOnboarding", 1}, {"FirstHeroPack", 1}, {"StoreOb", 1}});
    Campaign bot(*session, {.goal = Campaign::Goal::Win, .battles = 1});
    ASSERT_TRUE(session->RunUntil(
        [&] {
            bot.Step();
            return Player::Instance && Player::Instance->CanControlHero();
        },
        60));
    HeroHqController::InScene().OpenMenu();
    bot.Play();
    EXPECT_EQ(bot.Total().battles, 1);
}

} // namespace
