/*
 * Counts mishaps in two ways: by events from the scene's bus and by comparing the coins between
 * two looks. BeginScene has to run after each scene load, because its subscriptions belong to that
 * scene. A tap on REVIVE raises `reviveAwaited` and a RevivePlayer event lowers it; the verdict
 * falls at the next BeginScene.
 */
#include "playtest/bot/Mishaps.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/world/Pickup.h"
#include "core/GameEvents.h"
#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"
#include "screens/giftbox/GiftBoxController.h"
#include "screens/giftbox/GiftBoxView.h"

#include <fmt/format.h>

using namespace engine;

namespace {

bool HeroHasFallen() {
    return Player::Instance && Player::Instance->ActorHero() && Player::Instance->ActorHero()->HasFallen();
}

bool GiftBoxShows() {
    const GiftBoxController* box = FindFirst<GiftBoxController>();
    return box && box->View()->Holder()->IsActive();
}

} // namespace

void Mishaps::BeginScene() {
    // The flag is read and lowered in one step. If it is still up when a new scene loads, no
    // revive came between the tap and the end of the old scene.
    if (std::exchange(reviveAwaited, false)) {
        ++counts.reviveTapsThatDidNotRevive;
        fmt::print("A tap on REVIVE whose ad paid revived no one\n");
    }
    // Coins kept from the old scene would read as gathered once they are destroyed.
    coins.clear();
    fallenAtLastLook = false;

    // The bus ends with the scene, and these with it.
    GameEvents::Receive<GameEvents::ActivateGiftBox>().Subscribe(Process(), [this] {
        ++counts.cratesOpened;
        if (HeroHasFallen()) {
            ++counts.cratesOpenedOnAFallenHero;
            fmt::print("A crate opened on the fallen hero\n");
        }
    });
    GameEvents::Receive<GameEvents::GameEnd>().Subscribe(Process(), [this](const GameEvents::GameEnd& end) {
        counts.deaths += !end.isWin;
        if (!end.isWin && GiftBoxShows()) {
            ++counts.deathsBehindTheGiftBox;
            fmt::print("The hero died behind the gift box\n");
        }
    });
    GameEvents::Receive<GameEvents::RevivePlayer>().Subscribe(Process(), [this] { reviveAwaited = false; });
    // A finger that lifts after the offer has gone taps nothing, so only the taps that the button took count.
    if (const BattleViewController* screen = FindFirst<BattleViewController>(); screen && adsPay) {
        // Without `adsPay` the button is not watched, so `reviveTaps` stays 0 and no tap is held
        // against the game.
        Button& revive = *screen->GetView().BtnRevive();
        revive.Tapped.Subscribe(revive, [this] {
            ++counts.reviveTaps;
            reviveAwaited = true;
        });
    }
}

void Mishaps::Look() {
    const bool fallen = HeroHasFallen();
    // A coin is put away as soon as it is gathered, and destroyed a little later.
    const auto gathered =
        std::ranges::count_if(coins, [](const Ref<Pickup>& coin) { return !coin || !coin->GetObject().IsActive(); });
    // The hero must lie fallen at both looks. If he stood at the last one and three coins have
    // gone since, he may have gathered them before he fell, so they do not count.
    if (gathered > 0 && fallen && fallenAtLastLook) {
        counts.coinsGatheredWhileFallen += static_cast<int>(gathered);
        fmt::print("The fallen hero gathered {} coins\n", gathered);
    }
    coins.clear();
    for (Pickup* coin : FindAll<Pickup>())
        coins.emplace_back(*coin);
    fallenAtLastLook = fallen;
}
