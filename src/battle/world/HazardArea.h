#pragma once

#include "engine/scene/Component.h"

class Actor;

/// Hurts the actors that stand in it, to a rhythm of frames. An actor is held by one hazard at a time.
class HazardArea final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HazardArea>& type);

    bool Active() const { return active; }
    /// Switching it off releases everyone.
    void SetActive(bool value);
    bool DamagesHeroes() const { return damageHeroes; }
    void RemoveActorFromDamageList(Actor& actor);

private:
    struct Victim {
        engine::Ref<Actor> actor;
        engine::Subscription ticks;
        engine::Subscription death;
    };

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Also runs before it is destroyed.
    void OnDisable() override { ReleaseAll(); }

    bool Hurts(const Actor& actor) const;
    void Catch(Actor& actor);
    void ReleaseAll();
    static void Release(const Victim& victim);

    bool active = false;
    engine::Ref<engine::SceneObject> hitVFX;
    bool damageEnemies = false;
    bool damageHeroes = false;
    int damagePerTick = 1;
    int tickPeriodFrames = 30;

    std::vector<Victim> damageTickObservables;
};
