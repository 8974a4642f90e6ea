#pragma once

#include "core/config/EnemyData.h"
#include "engine/base/Pooled.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
class CharacterController;
class RigidBody;
} // namespace engine

class BuffData;
class BuffManager;
class DamageNumber;
class HealthBar;

/// What every combatant has: statistics, damage and death, pushes, gravity and turning. Its object also carries a
/// rigid body, a character controller and a BuffManager.
class Actor : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Actor>& type);

    /// Brings it to life and starts its cooldown and gravity.
    virtual void Init();
    virtual int Health() const { return health; }
    /// 0 or less kills, unless a lethal push runs: then death waits for the push to end.
    virtual void SetHealth(int value);
    virtual void ReceiveDamage(int amount);
    /// Dies, once. With `destroyObject` the object goes after `destroyTime`.
    virtual void DestroyActor(bool destroyObject);
    virtual void ApplyLevelBuffs();

    virtual void MoveDirection(engine::Vec3 move);
    /// Turns a little towards `target`, or without one towards the last move.
    void StepRotateTowardsTarget(const engine::Transform* target);
    virtual void DashForward(float period);
    /// Hands the actor to physics for `period` seconds, with an impulse. Replaces a running push.
    virtual void ForcePush(engine::Vec3 force, float period, bool lethal);
    /// The lethal push, along the ground and away from `origin`, that shots and traps give.
    void KnockBack(const engine::Vec3& origin, float strength);
    /// True while physics moves the actor.
    virtual void SetPhysicsFlag(bool state);

    void TimedInvulnerability(float time);
    /// Blinks and ignores hits for `invulnerableFramesDamage` frames, then calls `onEnd`. False when no window began.
    bool ActivateInvulnerableFrames(std::function<void()> onEnd = {});
    void ExecuteAnimationEvent(int index);

    bool IsAlive() const { return alive; }
    /// Since `Init`.
    bool IsBattleReady() const { return battleReady; }
    /// Coming alive leaves at least 1 health.
    void SetIsAlive(bool value);
    int MaxHealth() const { return maxHealth; }
    /// Lowers the health with it, but never raises it.
    void SetMaxHealth(int value);
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value) { moveSpeed = value; }
    float RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }
    float TargetRange() const { return targetRange; }
    void SetTargetRange(float value) { targetRange = value; }
    float AttackPeriod() const { return attackPeriod; }
    void SetAttackPeriod(float value) { attackPeriod = value; }
    int AttackDamage() const { return attackDamage; }
    void SetAttackDamage(int value) { attackDamage = value; }
    float AttackCd() const { return attackCd; }
    void SetAttackCd(float seconds) { attackCd = seconds; }
    bool IsRanged() const { return isRanged; }
    void SetIsRanged(bool value) { isRanged = value; }
    std::span<const EnemyData::CombatProfile> CombatRangeProfiles() const { return combatRangeProfiles; }
    /// The profiles are the catalogue's, and are not copied.
    void SetCombatRangeProfiles(std::span<const EnemyData::CombatProfile> profiles) { combatRangeProfiles = profiles; }

    bool Invulnerable() const { return invulnerable; }
    void SetInvulnerable(bool value) { invulnerable = value; }
    bool InvulnerableFramesActive() const { return invulnerableFramesActive; }
    bool IsAffectedByHazard() const { return isAffectedByHazard; }
    void SetIsAffectedByHazard(bool value) { isAffectedByHazard = value; }
    engine::Ref<Actor> LastHit() const { return lastHit; }
    void SetLastHit(engine::Ref<Actor> attacker) { lastHit = attacker; }

    bool IsGrounded() const { return isGrounded; }
    void SetIsGrounded(bool value) { isGrounded = value; }
    bool UseArtificialGravity() const { return useArtificialGravity; }
    void SetUseArtificialGravity(bool value) { useArtificialGravity = value; }
    bool PhysicsWithProps() const { return physicsWithProps; }
    void SetPhysicsWithProps(bool value) { physicsWithProps = value; }
    float PhysicsForce() const { return propPhysicsForce; }
    void SetPhysicsForce(float value) { propPhysicsForce = value; }

    engine::Vec3 Position() const { return GetTransform().Position(); }
    engine::Ref<BuffData> LevelBuff() const { return levelBuff; }
    engine::Ref<engine::SceneObject> Model() const { return model; }
    engine::Ref<engine::RigidBody> RB() const { return rb; }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    void SetAnimator(engine::Ref<engine::Animator> value) { animator = value; }
    engine::Ref<engine::CharacterController> GetCharacterController() const { return characterController; }
    void SetCharacterController(engine::Ref<engine::CharacterController> value) { characterController = value; }
    engine::Ref<BuffManager> GetBuffManager() const { return buffManager; }
    void SetBuffManager(engine::Ref<BuffManager> value) { buffManager = value; }
    engine::Ref<HealthBar> GetHealthBar() const { return healthBar; }
    void SetHealthBar(engine::Ref<HealthBar> bar) { healthBar = bar; }

    /// A hit was taken, with its amount.
    engine::Signal<int> OnDamaged;
    engine::Signal<Actor*> OnActorDeath;

protected:
    Actor() = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::span<const engine::Ref<engine::Transform>> Muzzles() const { return projectileShootPositions; }
    int InvulnerableFramesDamage() const { return invulnerableFramesDamage; }
    void SetInvulnerableFramesDamage(int frames) { invulnerableFramesDamage = frames; }
    void ShowModel(bool shown) const;

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Routine ForcePushRoutine(engine::Vec3 force, float period);
    void Fall();
    void ShowDamageNumber(int amount) const;
    void SpawnEffect(engine::Ref<engine::SceneObject> effect, float height) const;

    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> vfxOnEnable;
    engine::Ref<engine::SceneObject> vfxOnDisable;
    engine::Ref<engine::SceneObject> vfxOnDestroy;
    engine::Ref<DamageNumber> prefabDamageNumber;
    engine::BoundEvent OnEnableEvent;
    std::vector<engine::BoundEvent> animationEvents; ///< Clips invoke them by index.
    // From the pools, as a copy is made with each enemy.
    engine::PooledVector<engine::Ref<engine::Transform>> projectileShootPositions;
    bool useArtificialGravity = false;
    engine::Ref<engine::Collider> physicsCollider; ///< Its object is active only during a push.
    engine::Vec3 gravity{0};                       ///< Only y counts.
    engine::Ref<engine::Transform> groundCheck;
    float groundDistance = 0.4f; ///< Radius of the ground probe.
    engine::LayerMask whatIsGround;
    bool physicsWithProps = false;
    float propPhysicsForce = 0;
    float rotationSpeed = 2;
    float destroyTime = 0; ///< Seconds from death to removal.
    bool invulnerable = false;
    int invulnerableFramesDamage = 0; ///< Frames of safety after each hit.
    engine::Ref<BuffData> levelBuff;  ///< Applied once for each level above 1.
    float attackPeriod = 0;           ///< Seconds between attacks.

    float attackCd = 0;
    int health = 0;
    int maxHealth = 0;
    int level = 0;
    bool isRanged = false;
    float moveSpeed = 0;
    float targetRange = 0;
    int attackDamage = 0;
    std::span<const EnemyData::CombatProfile> combatRangeProfiles;
    bool alive = false;
    bool battleReady = false;
    bool invulnerableFramesActive = false;
    std::function<void()> invulnerableFramesEnd; ///< Called when the window closes.
    engine::Subscription blinking;               ///< Of the window's model.
    bool isAffectedByHazard = false;
    bool isGrounded = false;
    bool lethalForcePush = false;
    engine::Ref<Actor> lastHit;
    engine::Vec3 moveDir{0};
    engine::Vec3 forceVelocity{0};
    engine::RoutineHandle forcePushRoutine;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<BuffManager> buffManager;
    engine::Ref<HealthBar> healthBar;
};
