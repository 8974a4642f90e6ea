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
/// The coin balance.
inline constexpr char Currency[] = "Currency";
/// The base coins of a counted win, before any multiplier, from the frame the win is counted until they are paid.
inline constexpr char OwedCoins[] = "OwedCoins";
/// The hero key of a won invasion's free crate, from the frame the win is counted until the crate is opened.
inline constexpr char OwedCrate[] = "OwedCrate";
/// The text "true" once the player has answered the consent question, which is then not asked again.
inline constexpr char GDPRCompleted[] = "GDPRCompleted";
/// Switches, on unless stored as 0.
inline constexpr char MusicVolume[] = "MusicVolume";
inline constexpr char EffectsVolume[] = "EffectsVolume";

/// "TowerRoofLevel" and the like.
std::string GetHQUpgradeLevelKey(HeadQuarterType hqType, HQUpgradeType upgradeType);
std::string GetHeroCardDataKey(const HeroData& heroData);

} // namespace GameSystem::Strings::Prefs
