#pragma once

#include "battle/world/LootInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

/// A prop that breaks after enough hits or too hard a knock, and drops loot.
class PropEvents final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PropEvents>& type);

    /// A prop breaks once.
    void DestroyProp();
    void SpawnLoot() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> boxBreakVfx;
    int hitsBeforeBreak = 0;
    float velocityToDestroy = 4;
    float maxVelocity = 12;
    LootInfo lootData;

    engine::Ref<engine::RigidBody> rb;
    bool propActive = false; ///< Collisions count only once it has had time to settle.
    bool broken = false;
};
