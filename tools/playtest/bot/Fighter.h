#pragma once

#include "playtest/bot/Terrain.h"
#include "playtest/bot/Threats.h"

class Player;
class Session;

/// Plays a battle with one thumb on the joystick: closes in on enemies, dodges what it has had time to notice, walks
/// round hazards, opens crates and follows the waypoints.
class Fighter {
public:
    /// Where it fights from.
    enum class Aim {
        Enemies,
        /// The spot of the current platform's kept crate, without dodging, while the enemies come within reach of it
        /// or none is near, so that the crate rises under the hero.
        Crate,
    };

    explicit Fighter(Session& session, Aim aim = Aim::Enemies) : session(session), aim(aim) {}

    /// Decides where to go and holds that course for a few frames.
    void Play(const Player& player);
    /// Takes the thumb off the screen.
    void LetGo();

private:
    /// The way it would walk if nothing threatened; zero to stand.
    engine::Vec2 WantedHeading(const Player& player);
    /// The way to the kept crate's spot, zero there, or none when it fights elsewhere.
    std::optional<engine::Vec2> HeadingToCrateSpot(const Player& player);
    std::optional<engine::Vec2> HeadingTo(const engine::Vec2& from, const engine::Vec2& goal, float reach);
    engine::Vec2 SafestHeading(const Player& player, const engine::Vec2& wanted);
    float Risk(engine::Vec2 position, const engine::Vec2& velocity);

    Session& session;
    Aim aim;
    bool holdsSpot = false; ///< It stands its ground on the crate's spot.
    Terrain terrain;
    Threats threats;
    std::optional<engine::Vec2> thumb; ///< Where it is, while it is down.
    engine::Vec2 heading{0};
    int decisions = 0;
};
