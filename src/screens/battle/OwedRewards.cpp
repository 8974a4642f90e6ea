/*
 * Keeps two debts in the settings, coins as an amount and a crate as its hero's key. The presence
 * of a key is what marks a debt, so clearing means deleting it. `PayAtStart` settles each one
 * still present, independently of the other.
 */
#include "screens/battle/OwedRewards.h"

#include "core/config/HeroDatabase.h"
#include "core/config/MaterialBase.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "library/Collections.h"
#include "screens/shared/HeroPool.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using namespace GameSystem;
namespace Prefs = Strings::Prefs;

namespace OwedRewards {
namespace {

void PayCoins() {
    // Negative values count as zero, and the sum is made in 64 bits and then capped: 2147483600
    // and 100 owed give 2147483647 instead of overflowing.
    const std::int64_t balance = std::max(0, Settings::GetInt(Prefs::Currency));
    const std::int64_t owed = std::max(0, Settings::GetInt(Prefs::OwedCoins));
    Settings::SetInt(Prefs::Currency, static_cast<int>(std::min<std::int64_t>(balance + owed, INT32_MAX)));
    ClearCoins();
}

/// A key that names no hero still holds a card: one of the regular heroes that a crate could hold.
Ref<HeroData> CrateHero(const HeroDatabase& heroes) {
    const std::string key = Settings::GetString(Prefs::OwedCrate);
    const HeroList all = heroes.AllHeroes();
    if (const auto named = std::ranges::find(all, key, &HeroData::PrefKey); named != all.end())
        return *named;
    Log::Error(fmt::format("The owed crate names no hero: \"{}\"", key));
    const HeroList unlocked = HeroPool::Unlocked(heroes.Heroes());
    // Null when no regular hero is unlocked; `OpenCrate` then grants nothing.
    return unlocked.empty() ? nullptr : KestroLibrary::Collections::RandomItem(unlocked);
}

void OpenCrate(const HeroDatabase& heroes) {
    if (const Ref<HeroData> hero = CrateHero(heroes)) {
        const HeroList& special = heroes.SpecialHeroes();
        if (std::ranges::find(special, hero) != special.end()) {
            PrefsManager::UnlockMaterial(*hero->ReqBodyPart());
            PrefsManager::UnlockMaterial(*hero->ReqElementType());
        }
        PrefsManager::AddHeroCard(*hero);
    }
    // Cleared even when no hero was found, or the same debt would come up again at the next start.
    ClearCrate();
}

} // namespace

void OweCoins(int coins) {
    // Replaces the amount owed and does not add to it, so owing the same battle's coins twice
    // still pays them once.
    Settings::SetInt(Prefs::OwedCoins, coins);
}

void ClearCoins() {
    Settings::DeleteKey(Prefs::OwedCoins);
}

void OweCrate(const HeroData& hero) {
    Settings::SetString(Prefs::OwedCrate, hero.PrefKey());
}

void ClearCrate() {
    Settings::DeleteKey(Prefs::OwedCrate);
}

void PayAtStart() {
    if (Settings::HasKey(Prefs::OwedCoins))
        PayCoins();
    if (Settings::HasKey(Prefs::OwedCrate))
        OpenCrate(HeroPool::Catalogue());
}

} // namespace OwedRewards
