#pragma once

#include "engine/scene/Transform.h"

class Actor;
class Enemy;
class Projectile;

/// Fires fans of shots around its holder for as long as its object lasts: one shot after another, or whole fans in
/// bursts.
class ShootingPattern final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShootingPattern>& type);

    void Init(Actor& newOwner, engine::Ref<Projectile> proj);
    /// Starts over, unless it was asked to less than `shootingDuration` seconds ago.
    void StartShootingHelper();

private:
    void OnValidate() override;
    void OnStart() override;

    engine::Routine Shoot();
    engine::Routine ShootSingly();
    engine::Routine ShootInBursts();
    engine::Routine Volley();
    engine::Routine SpawnProjectiles(int count, float interval);
    void Fire(float yaw);
    void Turn();
    Enemy* EnemyHolder() const;

    engine::Ref<Projectile> projectile;
    int numberOfProjectiles = 1;
    float angleAmount = 0; ///< Degrees that a volley sweeps.
    float pauseTime = 1;   ///< Seconds after each volley.
    float timeBetweenShots = 0.5f;
    bool doReverse = false; ///< Sweeps out and back, with twice the shots.
    bool shootAll = false;  ///< Bursts: each volley leaves in one frame.
    bool doRotate = false;
    float rotationAmount = 0; ///< Degrees between volleys.
    float burstTime = 1;      ///< Seconds after each burst.
    int burstAmount = 3;      ///< Volleys in a burst.
    bool selfStart = false;
    float shootingDuration = 1;

    engine::Ref<Actor> owner; ///< Content names it for a pattern that only StartShootingHelper starts.
    engine::Vec3 startPoint{0};
    int currentBursts = 0;
    bool shootingStarted = false;
};
