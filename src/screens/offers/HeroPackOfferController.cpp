/*
 * Decides once, when the component starts, whether to show the hero pack popup, and then runs it
 * to its end. A claim deals three cards; the free pack opens right away, the other one when the ad
 * grants its reward. The offer and reward panels take turns inside one holder, and leaving either
 * goes through HidePopup. The list of dealt cards and gotReward carry the state between the taps
 * and the ad's callbacks.
 */
#include "screens/offers/HeroPackOfferController.h"

#include "core/GameEvents.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "lab/cards/HeroCardView.h"
#include "library/Collections.h"
#include "screens/offers/HeroPackOfferView.h"
#include "screens/shared/CardProgressBar.h"
#include "screens/shared/Controls.h"
#include "screens/shared/DirectRewardedAd.h"
#include "screens/shared/HeroPool.h"
#include "screens/store/StoreViewController.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr char FirstHeroPackKey[] = "FirstHeroPack";
// DealCards fills exactly three card views by index, so this number and those views must change
// together.
constexpr int CardsInPack = 3;
constexpr int LevelsBetweenOffers = 3;
constexpr int GateDelayFrames = 3;

// Seconds.
constexpr float QuietAfterLaunch = 10;
constexpr float DeclineDelay = 2.5f;
constexpr float FillDelay = 1.5f;

bool IsOfferDue() {
    // A remainder of 1 makes the offer due after 1, 4 or 7 cleared levels, but not after 0 or 3.
    return Settings::GetFlag(Strings::Prefs::UpgradeOb) && Time::Now() >= QuietAfterLaunch &&
           PrefsManager::GetTotalClearedLevels() % LevelsBetweenOffers == 1;
}

} // namespace

void HeroPackOfferController::Describe(TypeBuilder<HeroPackOfferController>& type) {
    type.Required("view", &HeroPackOfferController::view)
        .Operation("DismissOffer", &HeroPackOfferController::DismissOffer);
}

void HeroPackOfferController::OnStart() {
    if (IsOfferDue())
        ShowOffer();
}

void HeroPackOfferController::ShowOffer() {
    heroPackOfferShown = true;
    // The pack stays free until one has been opened, since only OpenHeroPack sets the key.
    const bool isFree = Settings::GetInt(FirstHeroPackKey) == 0;
    Show(view->ClaimFreeBtn(), isFree);
    Show(view->ClaimBtn(), !isFree);
    OnTap(view->ClaimFreeBtn(), *this, [this] {
        DealCards();
        OpenHeroPack();
    });
    OnTap(view->ClaimBtn(), *this, [this] {
        DealCards();
        TryOpenHeroPack(dealt);
    });
    OnTap(view->NoThanksBtn(), *this, [this] { DismissOffer(); });

    Hide(view->NoThanksBtn());
    Show(view->Holder());
    Show(view->OfferHolder());
    Hide(view->RewardHolder());
    // A paid offer gets its refusal button after 2.5 seconds; a free one gets none.
    if (!isFree)
        Timers::After(*this, DeclineDelay, [this] { Show(view->NoThanksBtn()); });
}

HeroList HeroPackOfferController::SelectRandomHeroes() {
    const HeroList pool = HeroPool::OfCurrentHq();
    HeroList picked;
    for (int card = 0; card < CardsInPack; ++card)
        picked.push_back(KestroLibrary::Collections::GetUniqueItemFromList(pool, picked));
    return picked;
}

void HeroPackOfferController::DealCards() {
    // A second tap on a claim button keeps the first cards; dealing again would grant progress for
    // three more.
    if (!dealt.empty())
        return;
    dealt = SelectRandomHeroes();
    SetUICardProgress(*dealt[0], *view->Hero1());
    SetUICardProgress(*dealt[1], *view->Hero2());
    SetUICardProgress(*dealt[2], *view->Hero3());
}

void HeroPackOfferController::SetUICardProgress(HeroData& hero, HeroCardView& cardView) {
    cardView.icon->SetSprite(hero.HeroCard());
    cardView.nameTxt->SetText(hero.DisplayName());
    // The bar is a local value built from the card's widgets; ShowGain gets this component as its
    // owner and fills after FillDelay.
    const CardProgressBar bar{cardView.progressSlider, cardView.progressCount, cardView.progressTotal, cardView.level};
    bar.ShowGain(*this, hero, FillDelay);
    GameEvents::Publish(GameEvents::HeroProgressUpdate{hero});
}

void HeroPackOfferController::TryOpenHeroPack(const HeroList& /*heroes*/) {
    Vibrations::LightVibration();
    Log::Info("RV CALLED FROM HERO");

    DirectRewardedAd::Reactions reactions;
    reactions.displayed = [](const std::string& adUnitId) {
        Log::Info("Displayed Rewarded Ad :: Ad Unit ID = " + adUnitId);
    };
    reactions.rewarded = [this] {
        OpenHeroPack();
        kits::Analytics().Design("RVOpportunity:HeroPack:Accepted");
    };
    reactions.failed = [this](const std::string& adUnitId, const std::string&) {
        Log::Error("Failed To Display Rewarded Ad :: Ad Unit ID = " + adUnitId);
        HidePopup();
    };
    // Once the reward has come, the popup must outlast the ad, because the reward panel still
    // waits for the continue button.
    reactions.closed = [this] {
        if (!gotReward)
            HidePopup();
    };
    DirectRewardedAd::Show(*this, "Hero Pack Offer", reactions);
}

void HeroPackOfferController::OpenHeroPack() {
    Settings::SetFlag(FirstHeroPackKey);
    gotReward = true;
    Hide(view->OfferHolder());
    Show(view->RewardHolder());
    OnTap(view->ContinueBtn(), *this, [this] { DismissOffer(); });
}

void HeroPackOfferController::DismissOffer() {
    HidePopup();
    kits::Analytics().Design("RVOpportunity:HeroPack:Declined");
    if (!StoreViewController::WasEverOpened())
        GameEvents::Publish(GameEvents::ObEvents::ActivateStoreOb{});
}

void HeroPackOfferController::HidePopup() {
    Hide(view->Holder());
    // The flag drops three frames after the popup hides, so code that checks it in the closing
    // tap's frame still finds the popup shown.
    Timers::AfterFrames(*this, GateDelayFrames, [this] { heroPackOfferShown = false; });
}
