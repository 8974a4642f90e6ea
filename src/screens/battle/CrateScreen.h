#pragma once

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"
#include "screens/shared/OnlyOnce.h"

class BattleViewController;
class HeroData;

/// The end of a won invasion: a free crate with a hero's card in it, then an extra crate for an ad.
class CrateScreen {
public:
    explicit CrateScreen(BattleViewController& screen) : screen(screen) {}

    /// The first crate also records the victory. During the onboarding it holds `onboardingHero`.
    void Open(bool isExtra, engine::Ref<HeroData> onboardingHero);
    /// Opens the crate on offer, once. A special hero comes with its two materials.
    void GiveCrateReward(HeroData& heroData, bool isSpecial);
    /// Appends a card for each unlocked hero to the strip.
    void SetHeroCards() const;

private:
    void RecordVictory() const;
    void OfferFreeCrate(engine::Ref<HeroData> onboardingHero);
    void OfferExtraCrate();
    engine::Routine MoveCards() const;

    BattleViewController& screen;
    OnlyOnce opening; ///< Of the crate on offer.
};
