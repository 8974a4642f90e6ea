#pragma once

#include "playtest/Session.h"
#include "playtest/bot/Fighter.h"
#include "playtest/bot/Shopper.h"

class Player;

/// The shipped game, past its first lessons, with a hero who cannot lose on one of the Tower's stages.
class Battle {
public:
    Battle();

    Session& GetSession() { return session; }
    Player& GetPlayer() const;

    /// Waits for the lab, fuses a hero, and returns when it can be steered.
    void Begin();
    /// Lets the bot play a few frames, and on until a fight is under way. After the last fight it starts over.
    void PlayOn();
    /// Loads the game's scene anew, as the end of a battle does, and runs its first frame.
    void Reload();

private:
    void Await(std::string_view what, const std::function<bool()>& condition);

    Session session;
    Hand hand{session, {}};
    Shopper shopper{hand, false};
    Fighter fighter{session};
};
