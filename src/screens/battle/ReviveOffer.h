#pragma once

#include "engine/time/Routine.h"

class BattleViewController;

/// The battle's one chance to bring the fallen hero back for an ad. A countdown that runs out is a defeat.
class ReviveOffer {
public:
    explicit ReviveOffer(BattleViewController& screen) : screen(screen) {}

    void Init();
    void Open();
    void Close();
    bool IsUsed() const { return revived; }

private:
    engine::Routine CountDown();
    void AskForAd();
    void Revive();

    BattleViewController& screen;
    engine::RoutineHandle countdown;
    bool revived = false;
    bool adOnScreen = false; ///< Holds the countdown, since a click on the ad lets game time run again.
};
