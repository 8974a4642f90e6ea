/*
 * Runs the end of a won invasion in two rounds over the same panel. `CountWin` must come first,
 * because `Open(false)` offers the prize it drew and reports the counts it kept. Opening the free
 * crate leads by the continue button to `ActivateInvasionWin(true)` for the extra crate, and from
 * there back to the lab. Both rounds end in `GiveCrateReward`, where `opening` lets one crate
 * through for each call of `Open`. Behind the offer, a strip of hero cards scrolls past.
 */
#include "screens/battle/CrateScreen.h"

#include "core/config/MaterialBase.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/OwedRewards.h"
#include "core/progress/PrefsManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/LocalizationKit.h"
#include "kits/PublisherKit.h"
#include "library/Collections.h"
#include "library/Vector.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"
#include "screens/shared/Controls.h"
#include "screens/shared/HeroPool.h"
#include "services/AdsManager.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameSystem;
using namespace KestroLibrary;
using namespace Controls;

namespace {

// Counted in frames and not scaled by time, so a higher frame rate moves the strip faster: at 60
// frames a second it covers 1200 units in one refill period.
constexpr float StripUnitsPerFrame = 1;

// Seconds.
constexpr float PanelDelay = 0.5f;
constexpr float StripRefillPeriod = 20;

Ref<HeroData> RandomRegularHero() {
    return Collections::RandomItem(HeroPool::Unlocked(HeroPool::Catalogue().Heroes()));
}

} // namespace

// The crate is drawn before the onboarding step moves, so the draw and the branch below see the
// same onboarding state.
void CrateScreen::CountWin(Ref<HeroData> onboardingHero) {
    DrawFreeCrate(onboardingHero);
    clearedLevels = PrefsManager::IncreaseTotalClearedLevels();
    invasionsWonBefore = PrefsManager::IncreaseInvasionClears();
    if (!Core::IsObDone()) {
        // Compared before `SetObStep` overwrites the step; afterwards the comparison would always
        // be false.
        cardsUnlocked = PrefsManager::GetObStep() < OnboardingStep::CardUpgrade;
        PrefsManager::SetObStep(OnboardingStep::CardUpgrade);
    }
}

void CrateScreen::Open(bool isExtra) {
    const BattleView& view = screen.GetView();
    // A fresh guard for the new crate. Without it the extra crate could not be opened, since the
    // free one has used up the old guard.
    opening = {};
    Timers::After(screen, PanelDelay, [panel = view.InvasionWinToast()] { Show(panel); });
    view.VictoryTxt()->SetText(kits::Localized(isExtra ? "EXTRA_CRATE" : "VICTORY"));
    Show(view.InvasionOfferHolder());
    Hide(view.InvasionRewardHolder());
    Hide(view.NoThanksInvasionBtn());
    Show(view.OpenBtn(), !isExtra);
    Show(view.RvOpenBtn(), isExtra);

    // The extra crate belongs to the same win, so reporting it again would count the invasion
    // twice.
    if (!isExtra)
        ReportVictory();
    SetHeroCards();
    screen.StartRoutine(MoveCards());
    Vibrations::SuccessVibration();
    if (!isExtra && cardsUnlocked)
        kits::Publisher().FeatureUnlocked("card_collection", "game_feature");

    if (isExtra)
        OfferExtraCrate();
    else
        OfferFreeCrate();
}

void CrateScreen::ReportVictory() const {
    // The level counts from one: with no invasion won before, the name is "InvasionLevel01". The
    // sum stops at the largest integer instead of wrapping.
    kits::Analytics().Progression(kits::ProgressionStatus::Complete, "Invasion",
                                  fmt::format("InvasionLevel{:02}", SaturatingAdd(invasionsWonBefore, 1)), "0");
    kits::Publisher().LevelComplete(
        {clearedLevels,
         0,
         {{"TotalInvasionLevels", invasionsWonBefore}, {"UsedHero", screen.GetHero().DisplayName()}}});
}

// After the onboarding, a special hero that is unlocked and still missing goes first, and a
// regular hero is drawn when none is left. The choice is fixed and saved here, so the crate holds
// the same hero however late it is opened.
void CrateScreen::DrawFreeCrate(Ref<HeroData> onboardingHero) {
    prize = onboardingHero;
    isSpecialPrize = false;
    if (Core::IsObDone()) {
        const HeroList missing = HeroPool::Unlocked(HeroPool::Catalogue().GetMissingSpecialHeroes());
        isSpecialPrize = !missing.empty();
        prize = isSpecialPrize ? Collections::RandomItem(missing) : RandomRegularHero();
    }
    OwedRewards::OweCrate(*prize);
}

void CrateScreen::OfferFreeCrate() {
    const BattleView& view = screen.GetView();
    // The handler keeps its own copy of the hero and the flag, so it gives what was drawn for this
    // offer.
    OnTap(view.OpenBtn(), screen, [this, hero = prize, isSpecial = isSpecialPrize] {
        Vibrations::LightVibration();
        GiveCrateReward(*hero, isSpecial);
        freeCrateOpened = true;
    });
    OnTap(view.RewardContinueBtn(), screen, [this] {
        Vibrations::LightVibration();
        screen.ActivateInvasionWin(true);
    });
}

void CrateScreen::OfferExtraCrate() {
    const BattleView& view = screen.GetView();
    screen.StartRoutine(screen.ActivateNoThanks(view.NoThanksInvasionBtn()->GetObject()));
    OnTap(view.NoThanksInvasionBtn(), screen, [] {
        kits::Analytics().Design("RVOpportunity:InvasionExtra:Declined");
        Vibrations::LightVibration();
        BattleViewController::ReturnToLab();
    });
    OnTap(view.RvOpenBtn(), screen, [this] {
        Vibrations::LightVibration();
        kits::Analytics().Design("RVOpportunity:InvasionExtra:Accepted");
        // The hero is drawn when the ad pays, so an ad without a reward leaves the crate closed
        // and the guard untaken.
        AdsManager::ShowRewardedAd(screen, "Bonus 2X Coins",
                                   {.onReward = [this] { GiveCrateReward(*RandomRegularHero(), false); }});
    });
    OnTap(view.RewardContinueBtn(), screen, [holder = view.Holder()] {
        Vibrations::LightVibration();
        Hide(holder);
        BattleViewController::ReturnToLab();
    });
    // The free crate's handler would still hold the free hero, and the guard is fresh again, so a
    // tap that reached it would give that hero a second time.
    view.OpenBtn()->onClick.Unsubscribe(screen);
}

void CrateScreen::GiveCrateReward(HeroData& heroData, bool isSpecial) {
    if (!opening.Take())
        return;
    const BattleView& view = screen.GetView();
    // Must stay ahead of `OwedRewards::OpenCrate`, because the bar starts from the card as it was
    // before the grant.
    screen.SetUICardProgress(heroData, view.HeroInvasionReward());
    Show(view.SpecialMaterialHolder(), isSpecial);
    if (isSpecial) {
        view.SpecialMaterialImg1()->SetSprite(heroData.ReqBodyPart()->GetSprite());
        view.SpecialMaterialImg2()->SetSprite(heroData.ReqElementType()->GetSprite());
    }
    OwedRewards::OpenCrate(heroData, isSpecial);
    Hide(view.InvasionOfferHolder());
    Show(view.InvasionRewardHolder());
}

void CrateScreen::SetHeroCards() const {
    const BattleView& view = screen.GetView();
    for (const Ref<HeroData>& hero : HeroPool::Unlocked(HeroPool::Catalogue().AllHeroes()))
        Instantiate(*view.HeroCardPrefab(), view.CardHolder().Get()).SetSprite(hero->HeroCard());
}

// Has no end of its own: it runs until its routine is stopped. It appends a new set of cards every
// twenty seconds so that the moving strip does not run out.
Routine CrateScreen::MoveCards() const {
    const Ref<Transform> strip = screen.GetView().CardHolder();
    for (float elapsed = 0;;) {
        strip->SetLocalPosition(Vector::SubFromX(strip->LocalPosition(), StripUnitsPerFrame));
        elapsed += Time::Delta();
        if (elapsed > StripRefillPeriod) {
            SetHeroCards();
            elapsed = 0;
        }
        co_await NextFrame();
    }
}
