#pragma once

#include "playtest/Session.h"
#include "playtest/bot/Fighter.h"
#include "playtest/bot/Shopper.h"

class Player;

/// The shipped game, past its first lessons, with a hero who cannot lose on one of the Tower's stages.
class Battle {
public:
    /// With `heard`, its sound is made and mixed after each frame, as on a device.
    explicit Battle(bool heard = false);

    Session& GetSession() { return session; }
    Player& GetPlayer() const;

    /// Waits for the lab, fuses a hero, and returns when it can be steered.
    void Begin();
    /// Lets the bot play a few frames, and on until a fight is under way. After the last fight it starts over.
    void PlayOn();
    /// One frame of the bot's play.
    void PlayFrame();
    /// Loads the game's scene anew, as the end of a battle does, and runs its first frame.
    void Reload();

private:
    void Await(std::string_view what, const std::function<bool()>& condition);
    /// What the bot does before a frame.
    void Steer();
    /// Lets frames pass in real time until what has loaded is made. Nothing waits without sound.
    void AwaitSoundsMadeAhead();

    Session session;
    Hand hand{session, {}};
    Shopper shopper{hand, false};
    Fighter fighter{session};
};
