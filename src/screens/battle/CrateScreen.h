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

    /// Chooses the hero in the free crate and writes it into the save as owed. During the onboarding it is
    /// `onboardingHero`.
    void DrawFreeCrate(engine::Ref<HeroData> onboardingHero);
    /// The first crate also records the victory, and is drawn now unless it has been.
    void Open(bool isExtra, engine::Ref<HeroData> onboardingHero);
    /// Opens the crate on offer, once. A special hero comes with its two materials.
    void GiveCrateReward(HeroData& heroData, bool isSpecial);
    bool IsFreeCrateOpened() const { return freeCrateOpened; }
    /// Appends a card for each unlocked hero to the strip.
    void SetHeroCards() const;

private:
    void RecordVictory() const;
    void OfferFreeCrate();
    void OfferExtraCrate();
    engine::Routine MoveCards() const;

    BattleViewController& screen;
    OnlyOnce opening;            ///< Of the crate on offer.
    engine::Ref<HeroData> prize; ///< In the free crate, once drawn.
    bool isSpecialPrize = false;
    bool freeCrateOpened = false;
};
