#pragma once

#include "battle/actors/Actor.h"
#include "battle/actors/EnemyType.h"

#include <limits>

namespace engine {
class NavAgent;
}

class Laser;
class ShootingPattern;

/// An opponent. It chases the hero on the navigation mesh, engages once in range and sets the trigger of one of its
/// combat profiles; the attack's clip then fires the shots. One that carries a pattern or a laser leaves all that to
/// the weapon.
class Enemy final : public Actor {
public:
    using EnemyType = ::EnemyType;
    using CombatProfile = EnemyData::CombatProfile;

    static void Describe(engine::TypeBuilder<Enemy>& type);

    void DashForward(float period) override;
    void SetPhysicsFlag(bool state) override;
    void ApplyLevelBuffs() override;
    void ReceiveDamage(int amount) override;
    /// The object is always removed.
    void DestroyActor(bool destroyObject) override;

    /// The largest float without a target.
    float GetTargetDistance() const;
    /// Along the ground, and not normalised.
    engine::Vec3 GetDirTowardsTarget() const;
    bool IsTargetOnSight() const;
    /// Within the range at which the enemy stops chasing and engages.
    bool IsTargetOnPriorityRange() const;
    bool IsOnMoveTarget() const;
    bool CanAttackTarget() const;
    bool IsCombatProfilesNullOrEmpty() const { return CombatRangeProfiles().empty(); }
    /// A weighted draw among the profiles that suit the target's distance; null when none does.
    const CombatProfile* RandomValidCombatProfile() const;

    void MoveToRandomPointAroundMe();
    void PrepareAttack();
    void StopAttack();
    /// From muzzle `index` counting from 1, or with 0 from all of them.
    void ShootEnemyProjectiles(int index);
    void SpawnLoot() const;

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value) { canMove = value; }
    bool CanAttack() const { return canAttack; }
    void SetCanAttack(bool value) { canAttack = value; }
    bool Attacking() const { return attacking; }
    void SetAttacking(bool value);
    /// The record that a spawner made it from; for an enemy placed in a stage, its own.
    engine::Ref<EnemyData> GetEnemyData() const { return spawnedFrom ? spawnedFrom : enemyData; }
    void SetEnemyData(engine::Ref<EnemyData> data) { spawnedFrom = data; }
    engine::Ref<engine::Animator> StateMachine() const { return stateMachine; }
    void SetStateMachine(engine::Ref<engine::Animator> value) { stateMachine = value; }
    engine::Ref<Actor> TargetActor() const { return targetActor; }
    void SetTargetActor(engine::Ref<Actor> target) { targetActor = target; }
    float AgentSpeed() const { return agentSpeed; }
    EnemyType TypeOfEnemy() const { return typeOfEnemy; }

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void TakeStatistics();
    void StartWeapons();
    void PlaceOnNavigationMesh();
    void ExplodeAtLowHealth();
    void Navigate();
    void Chase();
    void Engage();
    void Attack();
    void KillLesserEnemies() const;
    /// On the model's animator, if there is one.
    void SetFlag(const std::string& parameter, bool value) const;
    void SetTrigger(const std::string& parameter) const;
    bool HasWeapon() const { return pattern || laser; }
    bool IsTargetAlive() const { return targetActor && targetActor->IsAlive(); }

    engine::Ref<EnemyData> enemyData;
    EnemyType typeOfEnemy = EnemyType::Regular;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> enemyAnimator; ///< The model's.
    engine::Ref<ShootingPattern> pattern;
    engine::Ref<Laser> laser;
    engine::BoundEvent OnEnemyDeath;

    engine::Ref<EnemyData> spawnedFrom;
    engine::Ref<engine::Animator> stateMachine; ///< The animator on the enemy's own object, if any.
    engine::Ref<Actor> targetActor;
    engine::Vec3 moveTarget{-std::numeric_limits<float>::infinity()};
    float agentSpeed = 0;
    float positionIntervalCount = 0; ///< Seconds until the next shift of position.
    int collisionDamage = 0;
    bool isStunned = false;
    bool attacking = false;
    bool canMove = false;
    bool canAttack = false;
};
