/*
 * Counts down while the revive toast is open and ends in `ActivateLose` unless an ad pays first.
 * `AskForAd` and its callbacks steer the countdown through `adAwaited` and `adOnScreen`, which
 * hold it while an ad is pending. A reward goes to `Revive`, which announces the revival and
 * closes the offer.
 */
#include "screens/battle/ReviveOffer.h"

#include "core/GameEvents.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"
#include "screens/shared/Controls.h"
#include "services/AdsManager.h"
#include "services/Vibrations.h"

#include <cmath>

using namespace engine;
using namespace Controls;

namespace {

constexpr float OfferSeconds = 6;
constexpr float DeclineBelowSeconds = 4;
/// How long an ad may take to show before the countdown goes on without it.
constexpr float AdWaitSeconds = 5;

} // namespace

void ReviveOffer::Init() {
    const BattleView& view = screen.GetView();
    revived = false;
    OnTap(view.BtnReviveNoThanks(), screen, [this] { screen.DismissRevive(); });
    Show(view.BtnRevive());
    OnTap(view.BtnRevive(), screen, [this] { AskForAd(); });
}

void ReviveOffer::Open() {
    Show(screen.GetView().ReviveToast());
    // Opening an offer that is already counting must not start a second countdown beside the
    // first.
    if (!countdown.IsRunning())
        countdown = screen.StartRoutine(CountDown());
}

void ReviveOffer::Close() {
    Hide(screen.GetView().ReviveToast());
    Hide(screen.GetView().BtnReviveNoThanks());
    countdown.Stop();
}

Routine ReviveOffer::CountDown() {
    const BattleView& view = screen.GetView();
    // The ad checks matter at zero: a tap can come after a frame has used up the time but before
    // this condition is tested again, and the loop must then wait for the ad.
    for (float remaining = OfferSeconds; remaining > 0 || adOnScreen || adAwaited > 0;) {
        if (adAwaited > 0)
            adAwaited -= Time::Delta();
        else if (!adOnScreen)
            remaining -= Time::Delta();
        // Rounded up, so 3.2 seconds left show as 4, with the ring at 3.2 / 6, about 0.53.
        view.Number()->SetNumber(RoundToInt(std::ceil(remaining)));
        view.Radial()->SetFillAmount(remaining / OfferSeconds);
        if (remaining < DeclineBelowSeconds)
            Show(view.BtnReviveNoThanks());
        co_await NextFrame();
    }
    screen.ActivateLose();
}

void ReviveOffer::AskForAd() {
    Vibrations::LightVibration();
    const auto adGone = [this] {
        adOnScreen = false;
        adAwaited = 0;
    };
    // Set before the request, so that a callback that arrives during the call is not overwritten.
    adAwaited = AdWaitSeconds;
    AdsManager::TryShowAd(screen, AdsManager::AdType::Rewarded, "RevivePlayer",
                          {.onDisplayed =
                               [this] {
                                   adOnScreen = true;
                                   adAwaited = 0;
                               },
                           .onRecieveReward = [this] { Revive(); },
                           .onFailed = adGone,
                           .onHidden = adGone});
}

void ReviveOffer::Revive() {
    // A reward that arrives twice, or after the battle has ended, changes nothing.
    if (revived || screen.HasEnded())
        return;
    GameEvents::Publish(GameEvents::RevivePlayer{});
    Close();
    revived = true;
}
