/*
 * Keeps the coin count in memory and sends gains and costs alike through one deposit function,
 * then publishes an event without an amount, so the new balance must be in place before listeners
 * hear of it.
 */
#include "lab/wallet/Wallet.h"

#include "core/GameEvents.h"
#include "core/progress/CoinBalance.h"
#include "engine/scene/Scene.h"

using namespace engine;

void Wallet::Describe(TypeBuilder<Wallet>& type) {
    type.ClassField("Instance", Instance)
        .Operation("Earn250", &Wallet::Earn250)
        .Operation("Spend250", &Wallet::Spend250);
}

void Wallet::OnCreate() {
    if (Instance)
        Destroy(GetObject());
    else
        Instance = this;
    balance = GameSystem::CoinBalance::Saved();
}

void Wallet::Earn(int amount, bool /*purchase*/) {
    balance = GameSystem::CoinBalance::Deposit(balance, amount);
    GameEvents::Publish(GameEvents::EarnedCurrency{});
}

void Wallet::Spend(int amount) {
    // Widened to 64 bits before the sign flips, because the negation of the smallest int does not
    // fit in an int.
    balance = GameSystem::CoinBalance::Deposit(balance, -std::int64_t{amount});
    GameEvents::Publish(GameEvents::SpentCurrency{});
}

void Wallet::Earn250() {
    Earn(250);
}

void Wallet::Spend250() {
    Spend(150);
}
