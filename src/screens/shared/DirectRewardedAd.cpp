/*
 * Runs one rewarded ad by subscribing its owner to the mediation kit's callbacks and then asking
 * for the ad. Sound is muted at the request, but time stops only when the ad is displayed. Reward,
 * failure and closing all go through ResumeGame, which detaches the owner before the reaction is
 * told, so whichever comes first is the only one passed on.
 */
#include "screens/shared/DirectRewardedAd.h"

#include "core/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "kits/AdsKit.h"
#include "kits/MediationKit.h"

using namespace engine;

namespace DirectRewardedAd {
namespace {

// Calling an empty std::function would throw, so a reaction that was not given is skipped.
template <class Reaction, class... Args>
void Tell(const Reaction& reaction, const Args&... args) {
    if (reaction)
        reaction(args...);
}

// Time returns to a scale of 1, not to whatever it was before the ad.
void ResumeGame(const Object& owner) {
    kits::Mediation().Rewarded.Detach(owner);
    Time::SetScale(1);
    GameEvents::Publish(GameEvents::UnmuteAll{});
}

} // namespace

void Show(Object& owner, const std::string& placement, const Reactions& reactions) {
    kits::AdCallbacks& ad = kits::Mediation().Rewarded;
    // Drops the handlers of every owner, so an earlier request can no longer report.
    ad.DetachAll();
    // The reactions are captured by copy, because the caller's object may be gone when the ad
    // answers.
    ad.Displayed.Subscribe(owner, [reactions](const kits::AdInfo& info) {
        Time::SetScale(0);
        Tell(reactions.displayed, info.adUnitId);
    });
    ad.Clicked.Subscribe(
        owner, [](const kits::AdInfo& info) { Log::Info("Clicked Rewarded Ad :: Ad Unit ID = " + info.adUnitId); });
    ad.RewardReceived.Subscribe(owner, [&owner, reactions](const kits::AdInfo& info, const kits::AdReward& reward) {
        Log::Info("Received Reward :: Reward = " + reward.Text() + " :: Ad Unit ID = " + info.adUnitId);
        ResumeGame(owner);
        Tell(reactions.rewarded);
    });
    ad.DisplayFailed.Subscribe(owner, [&owner, reactions](const kits::AdInfo& info, const kits::AdError& error) {
        ResumeGame(owner);
        Tell(reactions.failed, info.adUnitId, EnumName(error.code));
    });
    ad.Hidden.Subscribe(owner, [&owner, reactions](const kits::AdInfo& info) {
        Log::Info("Closed Rewarded Ad :: Ad Unit ID = " + info.adUnitId);
        ResumeGame(owner);
        Tell(reactions.closed);
    });

    kits::Ads().ShowRewarded(placement, [] {}, {});
    GameEvents::Publish(GameEvents::MuteAll{});
}

} // namespace DirectRewardedAd
