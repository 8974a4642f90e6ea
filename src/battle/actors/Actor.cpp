/*
 * Runs the life of a combatant: hits lower its health, open a short blinking window of safety, and
 * end in death through `DestroyActor`. Two systems take turns at moving it. Normally the character
 * controller does, with gravity added by hand in `Fall`; during a push the rigid body takes over
 * until `ForcePushRoutine` hands control back. A lethal push also delays death, so `SetHealth` and
 * the routine share `lethalForcePush` to decide which of them kills. Nothing cools down or falls
 * until `Init` has run.
 */
#include "battle/actors/Actor.h"

#include "battle/Tags.h"
#include "battle/buffs/BuffManager.h"
#include "battle/control/CameraManager.h"
#include "battle/hud/DamageNumber.h"
#include "battle/hud/HealthBar.h"
#include "core/GameEvents.h"
#include "core/config/BuffData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "library/Vector.h"

using namespace engine;
using namespace KestroLibrary;

namespace {
constexpr float DashImpulse = 25;
// A knock-back of strength 10 lasts 0.2 seconds.
constexpr float PushSecondsPerImpulse = 0.02f;
/// Keeps a standing actor pressed to the ground, in units a second.
constexpr float GroundedFallSpeed = -1.75f;
constexpr float BodyEffectHeight = 1.5f;
constexpr int BlinkFrames = 3;
} // namespace

// Each `Limit` applies to the field named just before it.
void Actor::Describe(TypeBuilder<Actor>& type) {
    type.Field("model", &Actor::model)
        .Field("vfxOnEnable", &Actor::vfxOnEnable)
        .Field("vfxOnDisable", &Actor::vfxOnDisable)
        .Field("vfxOnDestroy", &Actor::vfxOnDestroy)
        .Field("prefabDamageNumber", &Actor::prefabDamageNumber)
        .Field("OnEnableEvent", &Actor::OnEnableEvent)
        .Field("animationEvents", &Actor::animationEvents)
        .Field("projectileShootPositions", &Actor::projectileShootPositions)
        .Field("useArtificialGravity", &Actor::useArtificialGravity)
        .Required("physicsCollider", &Actor::physicsCollider)
        .Field("gravity", &Actor::gravity)
        .Field("groundCheck", &Actor::groundCheck)
        .Field("groundDistance", &Actor::groundDistance)
        .Limit(FieldLimit::NotNegative)
        .Field("whatIsGround", &Actor::whatIsGround)
        .Field("physicsWithProps", &Actor::physicsWithProps)
        .Field("propPhysicsForce", &Actor::propPhysicsForce)
        .Field("rotationSpeed", &Actor::rotationSpeed)
        .Limit(FieldLimit::Positive)
        .Field("destroyTime", &Actor::destroyTime)
        .Limit(FieldLimit::NotNegative)
        .Field("invulnerable", &Actor::invulnerable)
        .Field("invulnerableFramesDamage", &Actor::invulnerableFramesDamage)
        .Field("levelBuff", &Actor::levelBuff)
        .Field("attackPeriod", &Actor::attackPeriod)
        .Limit(FieldLimit::Positive)
        .Operation("ReceiveDamage", &Actor::ReceiveDamage)
        .Operation("DestroyActor", &Actor::DestroyActor)
        .Operation("DashForward", &Actor::DashForward)
        .Operation("TimedInvulnerability", &Actor::TimedInvulnerability)
        .Operation("ExecuteAnimationEvent", &Actor::ExecuteAnimationEvent);
}

void Actor::OnCreate() {
    animator = Get<Animator>();
    characterController = Get<CharacterController>();
    rb = Get<RigidBody>();
    buffManager = Get<BuffManager>();
}

void Actor::OnEnable() {
    SpawnEffect(vfxOnEnable, 0);
    OnEnableEvent.Invoke();
}

void Actor::OnDisable() {
    SpawnEffect(vfxOnDisable, BodyEffectHeight);
}

void Actor::Init() {
    alive = true;
    physicsCollider->GetObject().SetActive(false);
    battleReady = true;
}

void Actor::OnFrame() {
    if (!battleReady)
        return;
    // May dip below 0 for one frame: 0.01 left less a frame of 0.016 gives -0.006, and the next
    // frame sets 0.
    attackCd = attackCd > 0 ? attackCd - Time::Delta() : 0;
    if (useArtificialGravity)
        Fall();
}

void Actor::Fall() {
    // Without this reset the fall speed would keep growing while the actor stands. Upward speed is
    // left alone.
    if (isGrounded && forceVelocity.y < 0)
        forceVelocity.y = GroundedFallSpeed;
    forceVelocity.y += gravity.y * Time::Delta();
    if (characterController && characterController->IsEnabled())
        characterController->Move(forceVelocity * Time::Delta());
}

void Actor::OnPhysicsStep() {
    if (useArtificialGravity && groundCheck)
        isGrounded = Physics::CheckSphere(groundCheck->Position(), groundDistance, whatIsGround);
}

void Actor::OnTriggerStay(Collider& other) {
    if (!physicsWithProps || propPhysicsForce <= 0 || !other.GetObject().HasTag(Tags::Prop))
        return;
    // The body may sit on a parent of the collider that was touched.
    if (RigidBody* prop = other.GetInParents<RigidBody>())
        prop->AddForce(Vector::DirectionTo(Position(), other.GetTransform().Position()) * propPhysicsForce);
}

void Actor::SetHealth(int value) {
    health = value;
    if (health <= 0 && !lethalForcePush)
        DestroyActor(true);
}

void Actor::SetMaxHealth(int value) {
    maxHealth = value;
    health = std::min(health, maxHealth);
}

void Actor::SetIsAlive(bool value) {
    alive = value;
    if (alive && health <= 0)
        health = 1;
}

void Actor::ReceiveDamage(int amount) {
    if (invulnerable || invulnerableFramesActive || !alive)
        return;
    // A negative amount counts as 0, so a hit cannot heal, and the negation below cannot overflow.
    // A hit of 0 still shows its number and raises `OnDamaged`.
    amount = std::max(amount, 0);
    // Goes through the virtual calls, so that a derived type's own health rules apply. Death may
    // happen inside this call, and `OnActorDeath` is then raised before `OnDamaged`.
    SetHealth(SaturatingAdd(Health(), -amount));
    ShowDamageNumber(amount);
    if (healthBar)
        healthBar->HandleHealthChange(static_cast<float>(health) / static_cast<float>(maxHealth));
    // The end of a window shows the model, which a killing hit must leave hidden.
    if (health > 0)
        ActivateInvulnerableFrames();
    OnDamaged.Raise(amount);
}

void Actor::ShowDamageNumber(int amount) const {
    if (!prefabDamageNumber)
        return;
    const Quat facing = CameraManager::Instance ? CameraManager::Instance->GetTransform().Rotation() : NoRotation;
    Instantiate(*prefabDamageNumber, Position(), facing).SetDisplayNumber(amount, this);
}

bool Actor::ActivateInvulnerableFrames(std::function<void()> onEnd) {
    // When this returns false, `onEnd` is dropped without being called.
    if (invulnerableFramesDamage <= 0 || invulnerableFramesActive)
        return false;
    invulnerableFramesActive = true;
    invulnerableFramesEnd = std::move(onEnd);
    blinking = Timers::EveryFrames(*this, BlinkFrames, [this] { ShowModel(model && !model->IsActiveSelf()); });
    // The timer holds only the actor, which fits in the call itself: a hero is hit again and again.
    Timers::AfterFrames(*this, invulnerableFramesDamage, [this] {
        blinking.Dispose();
        invulnerableFramesActive = false;
        ShowModel(true);
        // The callback is moved out first, so that it can itself open a new window and store
        // another one.
        if (const std::function<void()> onEnd = std::exchange(invulnerableFramesEnd, {}))
            onEnd();
    });
    return true;
}

void Actor::TimedInvulnerability(float time) {
    invulnerable = true;
    Timers::After(*this, time, [this] { invulnerable = false; });
}

void Actor::DestroyActor(bool destroyObject) {
    if (!alive)
        return;
    // Cleared before the signal, so that a listener that calls back in here returns at once.
    alive = false;
    OnActorDeath.Raise(this);
    if (healthBar)
        GameEvents::Publish(GameEvents::RemoveHealthBar{this});
    SpawnEffect(vfxOnDestroy, BodyEffectHeight);
    if (destroyObject)
        Destroy(GetObject(), destroyTime);
}

void Actor::ApplyLevelBuffs() {
    if (!levelBuff)
        return;
    // No buff stacks beyond the limit, however high a saved level is.
    for (int applied = 1; applied < level && applied <= Buff::StackLimit; ++applied)
        buffManager->ApplyBuff(*levelBuff);
}

void Actor::MoveDirection(Vec3 move) {
    moveDir = move;
    characterController->Move(move);
}

void Actor::StepRotateTowardsTarget(const Transform* target) {
    // The target's height is ignored, so the actor turns without tilting up or down at it.
    const Vec3 direction = target ? Vector::WithY(target->Position() - Position(), 0) : moveDir;
    if (IsZero(direction))
        return;
    Transform& transform = GetTransform();
    // Covers a share of the remaining angle: speed 2 and a frame of 0.02 seconds give 4 percent,
    // so the turn slows as it closes in.
    transform.SetRotation(Slerp(transform.Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
}

void Actor::DashForward(float period) {
    ForcePush(GetTransform().Forward() * DashImpulse, period, false);
}

void Actor::KnockBack(const Vec3& origin, float strength) {
    ForcePush(Normalized(Vector::WithY(Position() - origin, 0)) * strength, strength * PushSecondsPerImpulse, true);
}

void Actor::ForcePush(Vec3 force, float period, bool lethal) {
    // The stopped routine never reaches its cleanup; the new one restores the controller for both.
    forcePushRoutine.Stop();
    // An actor at 0 health only waits for its push to end: whatever push replaces it still ends in death.
    lethalForcePush = lethal || health <= 0;
    forcePushRoutine = StartRoutine(ForcePushRoutine(force, period));
}

Routine Actor::ForcePushRoutine(Vec3 force, float period) {
    SetPhysicsFlag(true);
    rb->AddImpulse(force);
    co_await Seconds(period);
    SetPhysicsFlag(false);
    // Settles a death that `SetHealth` put off during the push. The flag is cleared only
    // afterwards, as it is read here.
    if (lethalForcePush && Health() <= 0 && alive)
        DestroyActor(true);
    lethalForcePush = false;
}

// Switches between physics and the controller, so that the two never drive the actor together. A
// push freezes the height, which keeps it sliding level; tipping over is locked in both states.
void Actor::SetPhysicsFlag(bool state) {
    physicsCollider->GetObject().SetActive(state);
    if (characterController)
        characterController->SetEnabled(!state);
    useArtificialGravity = !state;
    rb->SetKinematic(!state);
    rb->SetUseGravity(state);
    rb->SetConstraints({.position = state ? BodyConstraints::Y : BodyConstraints::None,
                        .rotation = BodyConstraints::X | BodyConstraints::Z});
}

void Actor::ExecuteAnimationEvent(int index) {
    // An index past the end is ignored, while a negative one passes this test and makes `at`
    // throw.
    if (index < std::ssize(animationEvents))
        animationEvents.at(static_cast<std::size_t>(index)).Invoke();
}

void Actor::ShowModel(bool shown) const {
    if (model)
        model->SetActive(shown);
}

void Actor::SpawnEffect(Ref<SceneObject> effect, float height) const {
    if (effect)
        Instantiate(*effect, Position() + WorldUp * height, GetTransform().Rotation());
}
