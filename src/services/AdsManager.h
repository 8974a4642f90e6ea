#pragma once

#include "engine/base/Object.h"
#include "kits/Parameters.h"

#include <functional>

/// Shows rewarded ads and interstitials: stops game time while one is on screen, restores time and sound afterwards,
/// reports it and runs the caller's actions. No action runs once `caller` is destroyed, or after a newer request of
/// the same format.
namespace AdsManager {

enum class AdType { Interstitial = 0, Rewarded = 1 };

/// May be empty.
using Action = std::function<void()>;

struct Actions {
    Action onDisplayed;
    Action onClicked;
    Action onRecieveReward;
    Action onFailed;
    Action onHidden;
};

struct RewardedActions {
    Action onDisplayed;
    Action onHidden;
    Action onReward;
};

/// What a caller may say about its request. Nothing reads it.
struct RequestNotes {
    kits::Parameters eventData;
    std::string eventParam;
    kits::Parameter::Value eventValue;
};

/// Also for a player who owns the no-ads product. After a failure none of the actions runs.
void ShowRewardedAd(engine::Object& caller, const std::string& placement, RewardedActions actions,
                    const RequestNotes& notes = {});
/// Does nothing for a player who owns the no-ads product.
void ShowInterstitial(engine::Object& caller, const std::string& placement, Action onDisplayed = {},
                      Action onHidden = {});
/// As ShowInterstitial, after a few seconds of the ad-break screen with the joystick off.
void ShowInterstitialBreak(engine::Object& caller, const std::string& placement, Action onDisplayed = {},
                           Action onHidden = {});
void TryShowAd(engine::Object& caller, AdType type, const std::string& placement, Actions actions,
               const RequestNotes& notes = {});

} // namespace AdsManager
