/*
 * Shows full-screen ads and ties their callbacks to game time, sound, analytics and the caller's
 * actions. The public functions all end in TryShowAd, which makes a Request; that attaches its
 * handlers to the mediation kit and then asks the ads kit to show the ad. From there the callbacks
 * drive it: time stops on display and resumes on a click, a failure or the ad's closing. The
 * subscriptions sit in one Slots object shared by all requests of a run, so a new request must
 * clear its format's handlers before it fills them.
 */
#include "services/AdsManager.h"

#include "battle/level/BattleLabController.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/time/Time.h"
#include "kits/AdsKit.h"
#include "kits/AnalyticsKit.h"
#include "kits/MediationKit.h"
#include "library/ScreenJoystick.h"
#include "services/RemoteConfigSDK.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

namespace AdsManager {

using namespace engine;
using kits::AdAction;
using kits::AdError;
using kits::AdInfo;
using kits::AdReward;

namespace {

void ResumeGame() {
    // The scale becomes 1 whatever it was before the ad. A click followed by the ad's closing runs
    // this twice, with the same outcome.
    Time::SetScale(1);
    GameEvents::Publish(GameEvents::UnmuteAll{});
}

bool RefusedForNoAds() {
    if (GameManager::noAdsPurchased)
        Log::Info("NO ADS PURCHASED");
    return GameManager::noAdsPurchased;
}

/// The handlers that the latest request of each format attached to the mediation kit.
struct Slots {
    // Rewarded ads and interstitials have separate slots, so a request of one format does not
    // overwrite the subscriptions of the other.
    Subscription OnRVDisplayed, OnRVClicked, OnRVReceived, OnRVFailed, OnRVHidden;
    Subscription OnInterDisplayed, OnInterHidden, OnInterFailed, OnInterClickedEvent, OnInterLoadFail;
};

void Detach(std::initializer_list<Subscription> handlers) {
    for (const Subscription& handler : handlers)
        handler.Dispose();
}

/// The game takes a reward from the mediation kit's callback, not from the facade's.
void IgnoreReward() {}

/// One request and its handlers, which keep it alive. They belong to the process, so time and sound come back even
/// when the caller is gone. Each detaches before it runs the caller's action, since that may ask for another ad.
class Request : public std::enable_shared_from_this<Request> {
public:
    Request(Object& caller, AdType type, std::string placement, Actions actions)
        : caller(caller), type(type), placement(std::move(placement)), actions(std::move(actions)) {}

    void ShowRewarded() {
        kits::AdCallbacks& callbacks = kits::Mediation().Rewarded;
        // Cuts off the previous request of this format. It hears no more callbacks, so it can
        // neither run its actions nor dispose of the subscriptions stored in the shared slots
        // below.
        callbacks.DetachAll();
        slots.OnRVDisplayed = Listen(callbacks.Displayed, &Request::OnDisplayed);
        slots.OnRVClicked = Listen(callbacks.Clicked, &Request::OnClicked);
        slots.OnRVReceived = Listen(callbacks.RewardReceived, &Request::OnRewardReceived);
        slots.OnRVFailed = Listen(callbacks.DisplayFailed, &Request::OnDisplayFailed);
        slots.OnRVHidden = Listen(callbacks.Hidden, &Request::OnHidden);
        // The handlers must be attached before this call, or an early callback would find no
        // listener.
        kits::Ads().ShowRewarded(placement, &IgnoreReward, {});
    }

    void ShowInterstitial() {
        kits::AdCallbacks& callbacks = kits::Mediation().Interstitial;
        callbacks.DetachAll();
        slots.OnInterDisplayed = Listen(callbacks.Displayed, &Request::OnDisplayed);
        slots.OnInterHidden = Listen(callbacks.Hidden, &Request::OnHidden);
        slots.OnInterFailed = Listen(callbacks.DisplayFailed, &Request::OnDisplayFailed);
        slots.OnInterLoadFail = Listen(callbacks.LoadFailed, &Request::OnLoadFailed);
        slots.OnInterClickedEvent = Listen(callbacks.Clicked, &Request::OnClicked);
        kits::Ads().ShowInterstitial(placement, {});
    }

private:
    void OnDisplayed(const AdInfo& ad) {
        // Time stops before the caller's action runs, so that action already sees a paused game.
        Time::SetScale(0);
        Log::Info("Displayed Rewarded Ad :: Ad Unit ID = " + ad.adUnitId);
        Report(AdAction::Show);
        Run(actions.onDisplayed);
    }

    void OnClicked(const AdInfo& ad) {
        if (IsRewarded())
            Log::Info("RV CLICKED");
        Log::Info("Clicked Rewarded Ad :: Ad Unit ID = " + ad.adUnitId);
        Report(AdAction::Clicked);
        ResumeGame();
        // A reward or the closing can still follow a click, so those two handlers stay.
        DetachAllButRewardAndHidden();
        Run(actions.onClicked);
    }

    void OnRewardReceived(const AdInfo&, const AdReward& reward) {
        Log::Info("RV RECEIVED");
        Log::Info(fmt::format("Received Reward\nAmount: {}", reward.amount));
        Report(AdAction::RewardReceived);
        // Drops the reward handler too, so one request pays at most once. Time is not resumed
        // here; that waits for OnHidden.
        DetachAllButHidden();
        Run(actions.onRecieveReward);
    }

    void OnDisplayFailed(const AdInfo& ad, const AdError& error) {
        Log::Error(fmt::format("Ad Failed to Display: {}\nAd Unit ID = {}", error.Text(), ad.adUnitId));
        ResumeGame();
        Report(AdAction::FailedShow);
        DetachAllButHidden();
        Run(actions.onFailed);
    }

    // Attached for interstitials only. No ad came up, so the request ends here without waiting for
    // a closing callback.
    void OnLoadFailed(const AdInfo&, const AdError&) { End(actions.onFailed); }

    void OnHidden(const AdInfo&) {
        if (IsRewarded())
            Log::Info("RV HIDDEN");
        End(actions.onHidden);
    }

    void End(const Action& action) {
        // Time and sound come back before the action and whatever the state of the caller, since
        // Run may skip the action.
        ResumeGame();
        DetachAllButHidden();
        (IsRewarded() ? slots.OnRVHidden : slots.OnInterHidden).Dispose();
        Run(action);
    }

    template <class... Args>
    Subscription Listen(Signal<Args...>& callback, void (Request::*handler)(const Args&...)) {
        // The bound shared pointer is what keeps the request alive after TryShowAd returns. It
        // needs a request already owned by a shared_ptr; on any other, shared_from_this throws.
        // Subscribing under Process() instead of the caller lets the handlers outlive the caller.
        return callback.Subscribe(Process(), std::bind_front(handler, shared_from_this()));
    }

    void DetachAllButRewardAndHidden() const {
        if (IsRewarded())
            Detach({slots.OnRVDisplayed, slots.OnRVClicked, slots.OnRVFailed});
        else
            Detach({slots.OnInterDisplayed, slots.OnInterFailed, slots.OnInterLoadFail, slots.OnInterClickedEvent});
    }

    void DetachAllButHidden() const {
        DetachAllButRewardAndHidden();
        if (IsRewarded())
            slots.OnRVReceived.Dispose();
    }

    bool IsRewarded() const { return type == AdType::Rewarded; }

    void Report(AdAction action) const {
        const auto format = IsRewarded() ? kits::AdFormat::RewardedVideo : kits::AdFormat::Interstitial;
        kits::Analytics().Ad(action, format, kits::AdKitName, placement);
    }

    void Run(const Action& action) const {
        // Skips an empty action, and also any action whose caller has been destroyed, as it may
        // refer to that object.
        if (action && caller)
            action();
    }

    Ref<Object> caller;
    AdType type;
    std::string placement;
    Actions actions;
    Slots& slots = PerRun<Slots>();
};

} // namespace

void ShowRewardedAd(Object& caller, const std::string& placement, RewardedActions actions, const RequestNotes& notes) {
    // RewardedActions has no entry for clicks or failures, so those two actions stay empty and Run
    // passes over them.
    TryShowAd(caller, AdType::Rewarded, placement,
              {.onDisplayed = std::move(actions.onDisplayed),
               .onRecieveReward = std::move(actions.onReward),
               .onHidden = std::move(actions.onHidden)},
              notes);
}

void ShowInterstitial(Object& caller, const std::string& placement, Action onDisplayed, Action onHidden) {
    if (!RefusedForNoAds())
        TryShowAd(caller, AdType::Interstitial, placement,
                  {.onDisplayed = std::move(onDisplayed), .onHidden = std::move(onHidden)});
}

void ShowInterstitialBreak(Object& caller, const std::string& placement, Action onDisplayed, Action onHidden) {
    // Tested before anything changes, so an owner of the no-ads product keeps the joystick and
    // sees no ad-break screen.
    if (RefusedForNoAds())
        return;
    BattleLabController::Instance->Joystick()->Deactivate();
    GameManager& game = *GameManager::Instance;
    game.SetActiveAdbreakScreen(true);

    const Actions actions{.onDisplayed = std::move(onDisplayed), .onHidden = std::move(onHidden)};
    // Runs after the delay, so it holds copies of the placement and the actions and a Ref to the
    // caller. If the caller is gone by then, the ad is still shown, with the game manager standing
    // in and no actions to run.
    const auto showAd = [&game, caller = Ref(caller), placement, actions] {
        BattleLabController::Instance->Joystick()->Activate();
        TryShowAd(caller ? *caller : game, AdType::Interstitial, placement, caller ? actions : Actions());
        game.SetActiveAdbreakScreen(false);
    };
    game.StartRoutine(game.DelayedInvokeCoroutine(showAd, static_cast<float>(RemoteConfigSDK::adBreakIntTime())));
}

// Does not look at the no-ads product; ShowInterstitial and ShowInterstitialBreak test that before
// they come here.
void TryShowAd(Object& caller, AdType type, const std::string& placement, Actions actions, const RequestNotes&) {
    Vibrations::SelectionVibration();
    const auto request = std::make_shared<Request>(caller, type, placement, std::move(actions));
    if (type == AdType::Rewarded)
        request->ShowRewarded();
    else
        request->ShowInterstitial();
}

} // namespace AdsManager
