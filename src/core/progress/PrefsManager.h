#pragma once

#include "core/config/HeadQuarterType.h"
#include "core/progress/HeroProgress.h"

class HeroData;
class MaterialBase;

/// Typed access to the saved progress. Counters stop at the largest integer.
namespace GameSystem::PrefsManager {

/// A hero is owned when it has a card record.
bool IsHeroOwned(const HeroData& hero);
/// What is missing or damaged reads as level 1 and no cards.
HeroProgress GetHeroCardData(const HeroData& heroType);
void SetHeroCardData(const HeroData& heroType, HeroProgress progress);
/// One more card towards the next level; a hero not owned gets its first card, at level 1.
void AddHeroCard(const HeroData& hero);

/// The current HeadQuarterType as a number; 1 at first.
int GetCurrentHQLevel();
void SetCurrentHQLevel(int level);
/// Never negative.
int GetHQUpgradeLevel(HeadQuarterType hqType, HQUpgradeType upgradeType);
void SetHQUpgradeLevel(HeadQuarterType hqType, HQUpgradeType upgradeType, int level);

/// Battles won and invasions lost.
int GetTotalClearedLevels();
void SetTotalClearedLevels(int lvl);
/// Gives the new value.
int IncreaseTotalClearedLevels();

/// Invasions won.
int GetCurrentInvasionLevel();
void SetInvasionClears(int level);
/// Gives the value before the increase.
int IncreaseInvasionClears();

int GetFailedInvasionCount();
void SetFailedInvasionCount(int count);
/// Gives the value before the increase.
int IncreaseFailedInvasionCount();

/// Never negative.
int GetObStep();
void SetObStep(int step);
void IncreaseObStep();

bool IsMaterialUnlocked(const MaterialBase& material);
void UnlockMaterial(const MaterialBase& material);
/// The body part and the element that fuse into `hero`.
void UnlockRequiredMaterials(const HeroData& hero);
/// The material has stood in the lab, so it is no longer new.
bool IsMaterialShown(const MaterialBase& material);
void SetMaterialShown(const MaterialBase& material);

} // namespace GameSystem::PrefsManager
