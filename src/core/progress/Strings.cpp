/*
 * Builds the save keys that depend on a hero or an enum name; changing any part of them orphans
 * values already saved.
 */
#include "core/progress/Strings.h"

#include "core/config/HeroData.h"

namespace GameSystem::Strings::Prefs {

std::string GetHQUpgradeLevelKey(HeadQuarterType hqType, HQUpgradeType upgradeType) {
    return engine::EnumName(hqType) + engine::EnumName(upgradeType) + "Level";
}

std::string GetHeroCardDataKey(const HeroData& heroData) {
    return HeroCardDataPrefix + heroData.PrefKey();
}

} // namespace GameSystem::Strings::Prefs
