#pragma once

#include "core/config/HeadQuarterType.h"

#include <string>

class HeroData;

/// The keys of saved progress that several parts of the game share.
namespace GameSystem::Strings::Prefs {

inline constexpr char OBDone[] = "ObDone";
inline constexpr char HQLevel[] = "BattleLevel";
inline constexpr char HeroCardDataPrefix[] = "HeroCard_";
inline constexpr char TotalClearedLevels[] = "TotalClearedLevels";
inline constexpr char CurrentInvasionLevel[] = "CurrentInvasionLevel";
inline constexpr char FailedInvasions[] = "FailedInvasions";

inline constexpr char ObStep[] = "ObStep";
/// Flag: the first paid card upgrade has happened.
inline constexpr char UpgradeOb[] = "UpgradeOb";
/// Flag: the first headquarters upgrade has happened.
inline constexpr char HQOnboarding[] = "HQOnboarding";
inline constexpr char NoAdsPurchased[] = "NoAdsPurchased";
/// Switches, on unless stored as 0.
inline constexpr char MusicVolume[] = "MusicVolume";
inline constexpr char EffectsVolume[] = "EffectsVolume";

/// "TowerRoofLevel" and the like.
std::string GetHQUpgradeLevelKey(HeadQuarterType hqType, HQUpgradeType upgradeType);
std::string GetHeroCardDataKey(const HeroData& heroData);

} // namespace GameSystem::Strings::Prefs
