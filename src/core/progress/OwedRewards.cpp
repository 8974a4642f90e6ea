/*
 * Keeps a debt as a key in the save: while the key exists, the coins or the crate are still to be
 * paid. The Owe functions write the keys, and ClearCoins and OpenCrate delete them. PayAtStart
 * settles the keys it finds, the coins first and then the crate, which it opens through OpenCrate
 * once it has worked out the hero.
 */
#include "core/progress/OwedRewards.h"

#include "core/config/ConfigLibrary.h"
#include "core/progress/CoinBalance.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "library/Collections.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using namespace GameSystem;
namespace Prefs = Strings::Prefs;

namespace OwedRewards {
namespace {

void PayCoins() {
    // A damaged negative amount counts as 0, so a stored -50 takes nothing from the balance.
    CoinBalance::Deposit(CoinBalance::Saved(), std::max(0, Settings::GetInt(Prefs::OwedCoins)));
    ClearCoins();
}

/// A key that names no hero still holds a card: one of `fallback`.
Ref<HeroData> CrateHero(const HeroDatabase& heroes, const std::function<HeroList()>& fallback) {
    const std::string key = Settings::GetString(Prefs::OwedCrate);
    const HeroList all = heroes.AllHeroes();
    if (const auto named = std::ranges::find(all, key, &HeroData::PrefKey); named != all.end())
        return *named;
    Log::Error(fmt::format("The owed crate names no hero: \"{}\"", key));
    const HeroList drawn = fallback();
    // Null when the fallback has no hero either; PayAtStart then drops the debt, so the next start
    // does not try again.
    return drawn.empty() ? nullptr : KestroLibrary::Collections::RandomItem(drawn);
}

} // namespace

void OweCoins(int coins) {
    Settings::SetInt(Prefs::OwedCoins, coins);
}

void ClearCoins() {
    Settings::DeleteKey(Prefs::OwedCoins);
}

void OweCrate(const HeroData& hero) {
    Settings::SetString(Prefs::OwedCrate, hero.PrefKey());
}

void OpenCrate(const HeroData& hero, bool special) {
    if (special)
        PrefsManager::UnlockRequiredMaterials(hero);
    PrefsManager::AddHeroCard(hero);
    Settings::DeleteKey(Prefs::OwedCrate);
}

void PayAtStart(const std::function<HeroList()>& crateHeroes) {
    if (Settings::HasKey(Prefs::OwedCoins))
        PayCoins();
    if (!Settings::HasKey(Prefs::OwedCrate))
        return;
    const HeroDatabase& heroes = *ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
    // The save holds only the hero's key, so whether the hero is special is looked up again here.
    if (const Ref<HeroData> hero = CrateHero(heroes, crateHeroes))
        OpenCrate(*hero, std::ranges::find(heroes.SpecialHeroes(), hero) != heroes.SpecialHeroes().end());
    else
        Settings::DeleteKey(Prefs::OwedCrate);
}

} // namespace OwedRewards
