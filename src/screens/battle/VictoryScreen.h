#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/time/Routine.h"
#include "screens/shared/OnlyOnce.h"

class BattleViewController;

/// The end of a won battle: the hero's card, and the coins, either as they are or multiplied by the needle for an ad.
class VictoryScreen {
public:
    explicit VictoryScreen(BattleViewController& screen) : screen(screen) {}

    /// In the frame that counts the win: grants the card and records the cleared level, drawing the card as it was.
    void CountWin();
    /// Shows what `CountWin` granted and reports it, and pays `baseCoins` or their multiple.
    void Open(int baseCoins);
    /// Keeps the coins that this screen will pay owed in the save, from the frame that counts the win until they are
    /// paid. The only writer of what a battle owes.
    void OweCoins(int baseCoins);
    bool OwesCoins() const { return coinsOwed && !IsPaid(); }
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
    int coins = 0; ///< The base coins, before the needle's multiplier.
    bool coinsOwed = false;
    int rewardCoins = 0;     ///< The coins under the needle's multiplier; 0 until it reports.
    HeroProgress cardBefore; ///< The battle hero's card before the win added one.
    int clearedLevels = 0;   ///< With this win.
    bool recievedRVReward = false;
    OnlyOnce payment;
};
