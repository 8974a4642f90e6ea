#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class LineRenderer;
}

class Actor;

/// Aims with a thin line, charges, then burns the first thing ahead on the Default layer; again and again, for as
/// long as its object lasts.
class Laser final : public engine::Component {
public:
    enum class Phase { Resting, Aiming, Charging, Firing };

    static void Describe(engine::TypeBuilder<Laser>& type);

    void Init(Actor& newOwner);

    Phase CurrentPhase() const { return phase; }
    float Length() const { return laserLenght; }

private:
    /// How far the beam gets, and what stops it.
    struct Reach {
        float distance = 0;
        engine::Collider* collider = nullptr;
    };

    void OnStart() override { Enter(Phase::Resting); }

    engine::Routine Cycle();
    engine::Routine Aim();
    engine::Routine Fire();
    void Enter(Phase next);
    Reach Cast() const;
    void Burn(const engine::Collider& collider) const;

    engine::Ref<engine::SceneObject> laserObj; ///< The beam; its z scale is its length.
    engine::Ref<engine::SceneObject> castObj;  ///< Shown from the charge on.
    engine::Ref<engine::LineRenderer> telegraphLine;
    float telegraphTime = 0; ///< Seconds of aiming.
    float laserTime = 0;     ///< Seconds of firing.
    float pauseTime = 0;     ///< Seconds of rest.

    float laserLenght = 0;
    engine::Ref<Actor> owner;
    Phase phase = Phase::Resting;
};
