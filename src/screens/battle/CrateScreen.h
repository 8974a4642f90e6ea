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

    /// In the frame that counts the win: draws the free crate, owed in the save until it is opened, records the
    /// invasion in the counters and moves the onboarding on.
    void CountWin(engine::Ref<HeroData> onboardingHero);
    /// The first crate also reports the victory that `CountWin` recorded.
    void Open(bool isExtra);
    /// Opens the crate on offer, once. A special hero comes with its two materials.
    void GiveCrateReward(HeroData& heroData, bool isSpecial);
    bool IsFreeCrateOpened() const { return freeCrateOpened; }
    /// Appends a card for each unlocked hero to the strip.
    void SetHeroCards() const;

private:
    /// Chooses the hero in the free crate and writes it into the save as owed. During the onboarding it is
    /// `onboardingHero`.
    void DrawFreeCrate(engine::Ref<HeroData> onboardingHero);
    void ReportVictory() const;
    void OfferFreeCrate();
    void OfferExtraCrate();
    engine::Routine MoveCards() const;

    BattleViewController& screen;
    OnlyOnce opening;            ///< Of the crate on offer.
    engine::Ref<HeroData> prize; ///< In the free crate, once drawn.
    bool isSpecialPrize = false;
    bool freeCrateOpened = false;
    int clearedLevels = 0;      ///< With this invasion.
    int invasionsWonBefore = 0; ///< Before this invasion.
    bool cardsUnlocked = false; ///< This invasion moved the onboarding on to the card collection.
};
