#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
class TrailRenderer;
} // namespace engine

/// A coin: it jumps out, flies to the hero and pays into the wallet.
class Pickup final : public engine::Component {
public:
    /// What each coin is worth. It outlasts the scene: a crate's boost holds until a level is won.
    static inline int CoinMultiplier = 1;

    static void Describe(engine::TypeBuilder<Pickup>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override { Collect(other); }
    /// A coin that reached a fallen hero waits on it for the revive.
    void OnTriggerStay(engine::Collider& other) override { Collect(other); }
    void Collect(engine::Collider& other);

    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SceneObject> pickupVFX;
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::Collider> physicsCollider;
    float upForce = 0;       ///< Impulse of the jump.
    float toPlayerForce = 0; ///< Units a second.
    float maxVelocity = 11;

    engine::Ref<engine::RigidBody> rb;
};
