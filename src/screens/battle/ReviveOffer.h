#pragma once

#include "engine/time/Routine.h"

class BattleViewController;

/// The battle's one chance to bring the fallen hero back for an ad. A countdown that runs out is a defeat. It stands
/// still from a tap on REVIVE until the ad has gone without paying, or has not shown within a few seconds, so that a
/// tap in its last moment still counts.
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
    float adAwaited = 0;     ///< Seconds that the countdown still holds for an ad asked for and not yet shown.
};
