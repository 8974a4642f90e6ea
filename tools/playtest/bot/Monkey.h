#pragma once

#include "engine/math/Random.h"
#include "kits/local/LocalKitOptions.h"

class Session;

/// Does what no sensible player would: taps, double taps and drags anywhere, pauses, and changes the date.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : whim(seed) {}

    /// Kits whose ads and purchases pay, fail, stall or are clicked as it pleases. They must not outlive it.
    kits::LocalKitOptions FickleKits();
    void Play(Session& session, std::int64_t frames);

private:
    bool Chance(float probability) { return whim.Range(0.0f, 1.0f) < probability; }
    engine::Vec2 AnyPoint();
    /// On a button or a lab material, even one that is covered or disabled; anywhere when there is none.
    engine::Vec2 TemptingPoint();

    engine::Generator whim;
};
