#include "lab/wallet/Wallet.h"

#include "core/GameEvents.h"
#include "core/progress/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

#include <algorithm>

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
    balance = std::max(0, Settings::GetInt(GameSystem::Strings::Prefs::Currency));
}

void Wallet::Earn(int amount, bool /*purchase*/) {
    Store(std::int64_t{balance} + amount);
    GameEvents::Publish(GameEvents::EarnedCurrency{});
}

void Wallet::Spend(int amount) {
    Store(std::int64_t{balance} - amount);
    GameEvents::Publish(GameEvents::SpentCurrency{});
}

void Wallet::Earn250() {
    Earn(250);
}

void Wallet::Spend250() {
    Spend(150);
}

void Wallet::Store(std::int64_t coins) {
    balance = static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max()));
    Settings::SetInt(GameSystem::Strings::Prefs::Currency, balance);
}
