/*
 * Reads and writes progress through Settings, with one key for each value. Counters and levels are
 * integers, materials are flags, and a hero's cards are a small JSON text whose mere presence
 * marks the hero as owned. Some readers mend damaged values, while the setters store what they are
 * given, so checking happens on the way out. The counters go up through the shared Increase,
 * except the onboarding step, which goes through its own getter to start from a mended value.
 */
#include "core/progress/PrefsManager.h"

#include "core/config/HeroData.h"
#include "core/config/MaterialBase.h"
#include "core/progress/Strings.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace GameSystem::PrefsManager {

namespace Prefs = Strings::Prefs;

namespace {

// Stands in for a record that can't be read. FirstCard differs in its progress of 1, because the
// card that makes a hero owned is counted too.
constexpr HeroProgress FreshRecord{.currentLevel = 1, .progress = 0};
constexpr HeroProgress FirstCard{.currentLevel = 1, .progress = 1};

/// None unless the member is a whole number from `least` up that fits an int.
std::optional<int> ReadCount(const nlohmann::json& record, const char* name, int least) {
    // Finds nothing when the text was not a JSON object, so broken text needs no check of its own.
    const auto member = record.find(name);
    // The parser marks whole numbers without a minus sign as unsigned, so -1, 2.5 and "3" are all
    // turned down here.
    if (member == record.end() || !member->is_number_unsigned())
        return {};
    const auto count = member->get<std::uint64_t>();
    // Compared before the cast, which would otherwise change the value: 3000000000 is turned down,
    // and so is 0 when `least` is 1.
    if (std::cmp_less(count, least) || !std::in_range<int>(count))
        return {};
    return static_cast<int>(count);
}

/// Gives the value before the increase.
int Increase(const std::string& key) {
    const int before = Settings::GetInt(key);
    Settings::SetInt(key, SaturatingAdd(before, 1));
    return before;
}

// Sits beside the unlock flag, which uses the bare PrefKey, so the two flags change independently.
std::string ShownKey(const MaterialBase& material) {
    return material.PrefKey() + "Shown";
}

} // namespace

// Looks only for the key, so a hero whose record is damaged stays owned and reads as a fresh one.
bool IsHeroOwned(const HeroData& hero) {
    return Settings::HasKey(Prefs::GetHeroCardDataKey(hero));
}

// Each member falls back on its own: {"currentLevel":3,"progress":-1} reads as level 3 with
// progress 0.
HeroProgress GetHeroCardData(const HeroData& heroType) {
    const std::string text = Settings::GetString(Prefs::GetHeroCardDataKey(heroType));
    const auto record = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<int> level = ReadCount(record, "currentLevel", 1);
    const std::optional<int> progress = ReadCount(record, "progress", 0);
    return {level.value_or(FreshRecord.currentLevel), progress.value_or(FreshRecord.progress)};
}

void SetHeroCardData(const HeroData& heroType, HeroProgress progress) {
    // The member names must match those read in GetHeroCardData. The doubled braces print as
    // single ones: level 2 with progress 5 becomes {"currentLevel":2,"progress":5}.
    Settings::SetString(Prefs::GetHeroCardDataKey(heroType), fmt::format(R"({{"currentLevel":{},"progress":{}}})",
                                                                         progress.currentLevel, progress.progress));
}

void AddHeroCard(const HeroData& hero) {
    // Ownership is tested first because GetHeroCardData gives a valid-looking record for a hero
    // without one.
    SetHeroCardData(hero, IsHeroOwned(hero) ? GetHeroCardData(hero).WithOneMoreCard() : FirstCard);
}

int GetCurrentHQLevel() {
    return Settings::GetInt(Prefs::HQLevel, static_cast<int>(HeadQuarterType::Tower));
}

void SetCurrentHQLevel(int level) {
    Settings::SetInt(Prefs::HQLevel, level);
}

int GetHQUpgradeLevel(HeadQuarterType hqType, HQUpgradeType upgradeType) {
    return std::max(0, Settings::GetInt(Prefs::GetHQUpgradeLevelKey(hqType, upgradeType)));
}

void SetHQUpgradeLevel(HeadQuarterType hqType, HQUpgradeType upgradeType, int level) {
    Settings::SetInt(Prefs::GetHQUpgradeLevelKey(hqType, upgradeType), level);
}

int GetTotalClearedLevels() {
    return Settings::GetInt(Prefs::TotalClearedLevels);
}

void SetTotalClearedLevels(int lvl) {
    Settings::SetInt(Prefs::TotalClearedLevels, lvl);
}

int IncreaseTotalClearedLevels() {
    Increase(Prefs::TotalClearedLevels);
    // Read back rather than computed as the old value plus 1, which would overflow once the
    // counter stands at the largest integer.
    return GetTotalClearedLevels();
}

int GetCurrentInvasionLevel() {
    return Settings::GetInt(Prefs::CurrentInvasionLevel);
}

void SetInvasionClears(int level) {
    Settings::SetInt(Prefs::CurrentInvasionLevel, level);
}

int IncreaseInvasionClears() {
    // With 3 invasions won before, this stores 4 and gives 3, unlike IncreaseTotalClearedLevels.
    return Increase(Prefs::CurrentInvasionLevel);
}

int GetFailedInvasionCount() {
    return Settings::GetInt(Prefs::FailedInvasions);
}

void SetFailedInvasionCount(int count) {
    Settings::SetInt(Prefs::FailedInvasions, count);
}

int IncreaseFailedInvasionCount() {
    return Increase(Prefs::FailedInvasions);
}

int GetObStep() {
    return std::max(0, Settings::GetInt(Prefs::ObStep));
}

void SetObStep(int step) {
    Settings::SetInt(Prefs::ObStep, step);
}

void IncreaseObStep() {
    // Starts from the mended step, so a saved -4 becomes 1. It adds exactly 1: from Invasion, 2,
    // it reaches 3, and a second call is needed to reach CardUpgrade, 4.
    SetObStep(SaturatingAdd(GetObStep(), 1));
}

bool IsMaterialUnlocked(const MaterialBase& material) {
    return Settings::GetFlag(material.PrefKey());
}

void UnlockMaterial(const MaterialBase& material) {
    Settings::SetFlag(material.PrefKey());
}

void UnlockRequiredMaterials(const HeroData& hero) {
    // Both references are followed unchecked, so the hero must have a body part and an element.
    UnlockMaterial(*hero.ReqBodyPart());
    UnlockMaterial(*hero.ReqElementType());
}

bool IsMaterialShown(const MaterialBase& material) {
    return Settings::GetFlag(ShownKey(material));
}

void SetMaterialShown(const MaterialBase& material) {
    Settings::SetFlag(ShownKey(material));
}

} // namespace GameSystem::PrefsManager
