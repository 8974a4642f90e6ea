#pragma once

#include "engine/math/Random.h"
#include "kits/local/LocalKitOptions.h"

#include <map>

class Session;

/// Does what no sensible player would: taps, double taps and drags anywhere, pauses, and changes the date.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : whim(seed) {}

    /// Kits whose ads and purchases pay, fail, stall or are clicked as it pleases. They must not outlive it.
    kits::LocalKitOptions FickleKits();
    /// Plays in rounds. After each the campaign bot takes over just where the monkey stopped, or after the last from
    /// a restart, and must get through a battle: it throws at a dead end. The bot's frames are not counted.
    void Play(Session& session, std::int64_t frames);

    int Rounds() const { return rounds; }
    int HeadquartersMoves() const { return headquartersMoves; }
    /// How often its taps reached each button, by name.
    const std::map<std::string, int>& Tapped() const { return tapped; }

private:
    void PlayRound(Session& session, std::int64_t frames);
    void Tap(Session& session, engine::Vec2 point);
    void GoAway(Session& session);
    bool Chance(float probability) { return whim.Range(0.0f, 1.0f) < probability; }
    engine::Vec2 AnyPoint();
    /// On a button or a lab material, even one that is covered or disabled; anywhere when there is none.
    engine::Vec2 TemptingPoint();

    engine::Generator whim;
    int rounds = 0;
    int headquartersMoves = 0;
    std::map<std::string, int> tapped;
};
