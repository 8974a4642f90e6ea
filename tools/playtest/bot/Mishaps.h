#pragma once

#include "engine/base/Ref.h"

#include <vector>

class Pickup;

/// Watches the battles for the moments when two things at once cost a player the battle: a crate that opens on a
/// fallen hero, a death behind the gift box, a tap on REVIVE whose ad paid and that revived no one, and a coin that a
/// fallen hero gathers. It only reads the scene.
class Mishaps {
public:
    struct Counts {
        int cratesOpenedOnAFallenHero = 0;
        int deathsBehindTheGiftBox = 0;
        int reviveTapsThatDidNotRevive = 0;
        int coinsGatheredWhileFallen = 0;
        // What came near them.
        int cratesOpened = 0;
        int deaths = 0;
        int reviveTaps = 0;

        int Total() const {
            return cratesOpenedOnAFallenHero + deathsBehindTheGiftBox + reviveTapsThatDidNotRevive +
                   coinsGatheredWhileFallen;
        }
    };

    /// With `adsPay` an ad that REVIVE asks for pays, and the hero must be revived.
    explicit Mishaps(bool adsPay) : adsPay(adsPay) {}

    /// A game scene has loaded, and with it a new bus: whatever came before it is over.
    void BeginScene();
    /// Between the bot's moves, which last a few frames.
    void Look();

    const Counts& Seen() const { return counts; }

private:
    bool adsPay;
    Counts counts;
    bool reviveAwaited = false; ///< REVIVE took a tap, and no revive has followed.
    bool fallenAtLastLook = false;
    std::vector<engine::Ref<Pickup>> coins; ///< Flying at the last look.
};
