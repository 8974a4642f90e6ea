#pragma once

#include "engine/physics/ContactGate.h"

namespace engine {
class SceneObject;
}

class Hero;

/// The one place where the battle's rules for what the hero touches are kept, so that no trigger, pickup, trap or
/// enemy has to ask for itself.
///
/// While the hero has fallen nothing it touches is told, on either side: a crate, coin, trap, volume, waypoint, hazard,
/// enemy or shot that it lies in meets it, as a fresh enter, once a revive stands it up. While it shelters, what may
/// harm or push it (traps, hazards, enemies and shots) does not reach it, and the rest does.
class HeroGate final : public engine::ContactGate {
public:
    explicit HeroGate(const Hero& hero) : hero(hero) {}

    /// Puts every collider of `object` and of those below it, active or not, behind this gate, which must outlast
    /// them.
    void Guard(engine::SceneObject& object) const;
    bool Admits(const engine::Collider& own, const engine::Collider& other) const override;

private:
    static bool MayHarm(const engine::Collider& other);

    const Hero& hero;
};
