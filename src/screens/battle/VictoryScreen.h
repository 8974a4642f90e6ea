#pragma once

#include "engine/time/Routine.h"
#include "screens/shared/OnlyOnce.h"

class BattleViewController;

/// The end of a won battle: the hero's card, and the coins, either as they are or multiplied by the needle for an ad.
class VictoryScreen {
public:
    explicit VictoryScreen(BattleViewController& screen) : screen(screen) {}

    /// Also records the cleared level and grants the card.
    void Open(int baseCoins);
    /// The reward of the ad. Does nothing once any coins are paid.
    void GiveCoinReward();
    /// Pays the multiplied coins and reports them.
    void MultiplyCoins() const;
    bool ReceivedAdReward() const { return recievedRVReward; }
    bool IsPaid() const { return payment.IsTaken(); }

private:
    void RecordVictory() const;
    void OnNeedleMoved(float value);
    void Decline();
    void AskForAd();
    engine::Routine FlyCoins() const;

    BattleViewController& screen;
    int coins = 0;
    int rewardCoins = 0; ///< The coins under the needle's multiplier; 0 until it reports.
    bool recievedRVReward = false;
    OnlyOnce payment;
};
