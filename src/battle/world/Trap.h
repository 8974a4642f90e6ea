#pragma once

#include "engine/scene/Component.h"

class Actor;

/// Strikes the first actor that steps in, then rests for a moment.
class Trap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Trap>& type);

    void ForcePushActor(Actor& actor) const;
    bool IgnoresPlayer() const { return ignorePlayer; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    float knockback = 0;    ///< Impulse; 0 strikes without a push.
    float timeToHit = 0.1f; ///< Seconds of rest after a strike.
    engine::Ref<engine::SceneObject> hitVFX;
    bool ignoreEnemies = false;
    bool ignorePlayer = false;
    int damage = 0;

    bool canHit = true;
};
