/*
 * Holds the longer helpers of the screen tests, which add up cards, tap and move the game into and
 * out of battle by publishing its events. Each step is followed or preceded by some simulated
 * time, so that the screen can react before a test looks at it.
 */
#include "screens/ScreensTest.h"

#include "screens/shared/HeroPool.h"

using namespace GameSystem;

int ScreensTest::CardsCollected() {
    int cards = 0;
    for (const engine::Ref<HeroData>& hero : HeroPool::Catalogue().AllHeroes())
        cards += PrefsManager::GetHeroCardData(*hero).progress;
    return cards;
}

void ScreensTest::TapWhenShown(const std::string& path) {
    ASSERT_TRUE(RunUntil([&] { return IsShown(path); })) << path << " is never shown";
    RunFrames();
    TapOn(path);
}

void ScreensTest::Follow(const std::string& hand) {
    RunSeconds(1);
    ASSERT_TRUE(IsShown(hand)) << hand;
    Tap(Named(hand).GetTransform().Position());
}

void ScreensTest::StartBattle(bool invasion) {
    StartGame();
    GameEvents::Publish(GameEvents::HeroCreated{HeroNamed("optico")});
    GameEvents::Publish(GameEvents::TransitionToBattleLab{invasion});
    RunSeconds(1.5f);
}

void ScreensTest::EndBattle(bool won) {
    GameEvents::Publish(GameEvents::GameEnd{won, HeroNamed("optico")});
    RunSeconds(1.05f);
}
