#pragma once

#include "engine/math/Math.h"

/// A hero's card record.
struct HeroProgress {
    int currentLevel = 0; ///< 1 for a new card; 0 stands for a hero that is not owned.
    int progress = 0;     ///< Cards collected towards the next level.

    /// The cards that the next level takes.
    int CardsNeeded() const { return engine::SaturatingAdd(currentLevel, 1); }
    bool UpgradeAvailable() const { return progress > currentLevel; }
    /// The cards collected over those needed; above 1 with a surplus.
    float Fill() const { return static_cast<float>(progress) / static_cast<float>(CardsNeeded()); }
    HeroProgress WithOneMoreCard() const { return {currentLevel, engine::SaturatingAdd(progress, 1)}; }
    /// The record once the next level has used up its cards.
    HeroProgress Upgraded() const { return {CardsNeeded(), engine::SaturatingAdd(progress, -CardsNeeded())}; }

    bool operator==(const HeroProgress&) const = default;
};
