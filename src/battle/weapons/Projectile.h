#pragma once

#include "engine/base/Pooled.h"
#include "engine/scene/Transform.h"

namespace engine {
class RigidBody;
}

class Actor;
class Enemy;
class SimpleAudioEvent;
namespace Torvane {
class Environment;
}

/// Any shot: straight, lobbed, or flying with the velocity its shooter gave it. It notices triggers only. A hit may
/// knock back, pierce or bounce on, and the shot may end in a blast.
class Projectile final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Projectile>& type);

    /// Call it once the owner is set. The zero vector stands for no target.
    void Init(const engine::Vec3& targetPos = engine::Vec3(0));
    /// Ends the shot, with its effect and its blast. A shot ends once.
    void DestroyProjectile();

    engine::Ref<Actor> Owner() const { return owner; }
    void SetOwner(engine::Ref<Actor> actor);
    float DamageMultiplier() const { return damageMultiplier; }
    void SetDamageMultiplier(float value) { damageMultiplier = value; }
    float PhysicsForce() const { return physicsForce; }
    void SetPhysicsForce(float value) { physicsForce = value; }
    bool IgnoreEnemies() const { return ignoreEnemies; }
    void SetIgnoreEnemies(bool value) { ignoreEnemies = value; }
    bool IgnorePlayer() const { return ignorePlayer; }
    void SetIgnorePlayer(bool value) { ignorePlayer = value; }
    bool ForcePlayerOwn() const { return forcePlayerOwn; }
    /// True also makes the player's hero the owner.
    void SetForcePlayerOwn(bool value);

    /// Units a second: its own flight and whatever its body was given.
    engine::Vec3 Velocity() const;
    /// Seconds until it ends by itself; infinite without a lifetime.
    float TimeLeft() const;
    /// Where a lob will land.
    const std::optional<engine::Vec3>& LobTarget() const { return lobTarget; }
    /// 0 for a shot without a blast.
    float BlastRadius() const { return areaOfEffect ? areaOfEfectRadius : 0; }

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override { damagedActors.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void LobProjectileAtTarget(const engine::Vec3& targetPos);
    void HitActor(Actor& actor);
    void PropCollision(const engine::Collider& prop);
    void ForcePushActor(Actor& actor) const;
    void ForceToRB(engine::RigidBody* body) const;
    void Bounce();
    std::vector<Enemy*> GetActorsWithinRadius(const engine::Vec3& origin, float radius) const;
    void Blast();
    bool FliesStraight() const { return !lobProjectile && rb && speed > 0; }
    bool HasDamaged(const Actor& actor) const;
    int Damage() const;

    bool forcePlayerOwn = false;
    engine::Ref<Actor> owner;
    float speed = 0; ///< Units a second; 0 leaves the flight to its body.
    bool lobProjectile = false;
    bool initOnStart = false;
    float damageMultiplier = 1;
    float knockback = 0;
    float killTime = 2;     ///< Seconds of life, and of a lob's flight.
    float physicsForce = 0; ///< Impulse given to props.
    bool isPiercing = false;
    bool ignoreEnemies = false;
    bool ignorePlayer = false;
    bool destroyOnMiscContact = false;
    bool destroyOnEnemyContact = false; ///< With any actor but the owner.
    engine::Ref<SimpleAudioEvent> audioEvent;
    engine::Ref<engine::SceneObject> hitVFX;
    bool spawnOnEnemy = false; ///< The hit effect appears on the actor rather than on the shot.
    bool areaOfEffect = false; ///< Only the blast does damage.
    float areaOfEfectRadius = 0;
    engine::LayerMask whatCanHit;
    engine::Ref<engine::SceneObject> aoeIndicator; ///< Marks where a lob lands; laid flat by a turn about x.
    int bounces = 0;
    float bounceSearchRadius = 5;
    bool uniqueBounces = false;

    engine::Ref<Torvane::Environment> environment;
    engine::Ref<engine::RigidBody> rb;
    engine::PooledVector<engine::Ref<Actor>> damagedActors;
    std::optional<engine::Vec3> lobTarget;
    int bounceCount = 0;
    int damageWhenFired = 0; ///< The owner's, for a blast that outlives it.
    float firedAt = 0;
    bool ended = false;
};
