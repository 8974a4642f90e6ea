#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/scene/Component.h"

class PassiveRewardView;

/// Pays the owned hero cards' income: a little every few seconds of play, and, through a popup, a sum for the time
/// that the player was away.
class PassiveRewardController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PassiveRewardController>& type);

    /// Coins for each payment during play.
    int ActiveRewardRate() const { return activeRewardRate; }
    bool PassiveRewardShown() const { return passiveRewardShown; }

    /// Takes the owned cards and starts the wait for the next payment afresh.
    void UpdateHeroData(const std::vector<HeroProgress>& data);
    /// Opens the popup if the player was away long enough.
    void CheckPassiveEarning();
    void CalculateReward(int minutes);
    void GiveReward(bool adWatched);

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void SaveTimeUnlessOwed() const;

    engine::Routine EarnForever();
    void OnNeedleMoved(float value);
    void Decline();
    void Multiply();

    engine::Ref<PassiveRewardView> view;
    int maxMinutes = 120; ///< The longest absence that pays.
    int multiplier = 2;   ///< Only names the ad's placement; the needle decides what is paid.

    int totalEarning = 0;
    std::vector<HeroProgress> heroesOwned;
    int needleMultiplier = 1;
    int rewardCoins = 0; ///< `totalEarning` under the needle's multiplier.
    int activeRewardRate = 0;
    bool passiveRewardShown = false;
    bool offerUnpaid = false; ///< The offline offer is up, or its ad has not paid.
};
