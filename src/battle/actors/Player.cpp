/*
 * Turns gestures and nearby enemies into the hero's actions. Init subscribes to input and game
 * events and enables OnFrame, which looks around once and uses the result for the camera, the
 * automatic attack, the reticle and the turning before it moves the hero. Gestures and automatic
 * attacks share one combo, counted by StepCombo and dropped after a pause. Death, revival and the
 * gift box switch control, attacks and shelter through the event handlers.
 */
#include "battle/actors/Player.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/control/CameraManager.h"
#include "battle/control/InputGestureEvents.h"
#include "battle/hud/TargetReticle.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Waypoint.h"
#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "library/ScreenJoystick.h"
#include "library/Vector.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace KestroLibrary;

namespace {
constexpr int AttacksBeforeSpecial = 3;
constexpr float ComboSeconds = 2;
/// An enemy nearer than this has no direction worth turning to.
constexpr float MinTargetDistance = 0.5f;
/// The cosine of the angle off its facing within which the hero attacks by itself.
constexpr float AutoAttackAlignment = 0.8f;
/// How far a full push of the stick pans the camera.
constexpr float CameraLead = 6;
constexpr float PullBackRanges = 5; ///< Enemies within so many times the hero's reach pull the camera back.
constexpr float PullBackDistance = 10;
constexpr float PullBackSeconds = 0.5f;
} // namespace

void Player::Describe(TypeBuilder<Player>& type) {
    type.Field("moveSpeedMult", &Player::moveSpeedMult)
        .Field("shoulderCamPos", &Player::shoulderCamPos)
        .Field("topCamPos", &Player::topCamPos)
        .ClassField("Instance", Instance);
}

void Player::OnCreate() {
    actorHero = Get<Hero>();
    if (actorHero) {
        // The colliders keep the gate's address, so it is built in its final place before Guard
        // hands it out.
        gate.emplace(*actorHero);
        gate->Guard(GetObject());
    }
    environment = Torvane::Environment::Current();
    reticle = FindFirst<TargetReticle>();
    Instance = this;
}

void Player::Init() {
    actorHero->Init();
    InitInput();
    GameEvents::Receive<GameEvents::RevivePlayer>().Subscribe(*this, [this] { RevivePlayer(); });
    GameEvents::Receive<GameEvents::ActivateGiftBox>().Subscribe(*this, [this] { OnGiftBoxOpen(); });
    GameEvents::Receive<GameEvents::CloseGiftBox>().Subscribe(*this, [this] { OnGiftBoxClose(); });
    GameEvents::Receive<GameEvents::GameEnd>().Subscribe(*this, [this] { OnGameEnd(); });
    actorHero->OnActorDeath.Subscribe(*this, [this](Actor*) { OnActorDeath(); });
    // OnFrame does nothing until this is set, as it needs the hero ready.
    initialized = true;
}

void Player::InitInput() {
    canControlHero = canAutoAttack = true;
    actorHero->SetCanRun(true);
    inputMovement = Vec3(0);
    if (BattleLabController::Instance && BattleLabController::Instance->Joystick())
        BattleLabController::Instance->Joystick()->Activate();

    InputGestureEvents& gestures = *InputGestureEvents::Instance;
    gestures.OnDrag.Subscribe(*this, [this](const Vec2& movement) { OnJoystickMoved(movement); });
    gestures.OnRelease.Subscribe(*this, [this] { OnRelease(); });
    gestures.OnSwipe.Subscribe(*this, [this] { OnSwipe(); });
}

void Player::UnsubscribeFromJoystickEvents() {
    InputGestureEvents& gestures = *InputGestureEvents::Instance;
    gestures.OnDrag.Unsubscribe(*this);
    gestures.OnRelease.Unsubscribe(*this);
    gestures.OnSwipe.Unsubscribe(*this);
}

void Player::OnJoystickMoved(const Vec2& movement) {
    isMoving = true;
    // Pans sideways with the stick and keeps the depth that PullCameraBack may have set. A stick
    // at (0.5, 0) gives an offset of 3 along x.
    CameraManager::Instance->SetOffset({movement * CameraLead, CameraManager::Instance->Offset().z});
    inputMovement = Vec3(movement, 0);
}

void Player::OnRelease() {
    isMoving = false;
    inputMovement = Vec3(0);
    // Letting go of the stick attacks too, even with no enemy in reach.
    if (!actorHero->UsingSpecialAttack())
        StepCombo();
    actorHero->StopMovementAnimations();
}

void Player::OnSwipe() {
    if (actorHero->UsingSpecialAttack())
        return;
    actorHero->SwipeAttack();
    Vibrations::MediumVibration();
    canAutoAttack = true;
    // A swipe leaves the count as it is and only gives the combo a fresh time limit.
    attackResetTimer = 0;
}

// Three accepted basic attacks make the next step a special one. A refused attack, such as one
// during the cooldown, neither counts nor extends the time limit, so this may be called every
// frame.
void Player::StepCombo() {
    if (attackCounter >= AttacksBeforeSpecial) {
        actorHero->SwipeAttack();
        ResetCombo();
    } else if (actorHero->BasicAttack()) {
        ++attackCounter;
        attackResetTimer = 0;
    }
}

void Player::ResetCombo() {
    attackCounter = 0;
    attackResetTimer = 0;
}

void Player::OnFrame() {
    if (!initialized)
        return;
    attackResetTimer += Time::Delta();
    if (attackResetTimer > ComboSeconds)
        ResetCombo();

    const auto [enemy, enemiesNear] = LookAround();
    if (enemiesNear)
        PullCameraBack();
    if (enemy)
        AutoAttack(*enemy);
    Transform* target = enemy ? &enemy->GetTransform() : nullptr;
    UpdateReticle(target);
    if (updateRotation)
        actorHero->StepRotateTowardsTarget(target);
    if (canControlHero)
        Move();
}

Player* Player::Of(const Collider& collider) {
    return collider.GetInParents<Player>();
}

std::vector<Enemy*> Player::GetEnemiesWithinRadius(const Vec3& origin, float radius) const {
    return environment->LivingEnemiesWithin(origin, radius);
}

// Finds the nearest living enemy within the hero's reach, and whether any is within five times
// that reach. With a reach of 4, an enemy at 15 pulls the camera back but is no target.
Player::Surroundings Player::LookAround() const {
    const Vec3 position = GetTransform().Position();
    const float reach = actorHero->TargetRange();
    Surroundings around;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Enemy>& enemy : environment->ActiveEnemies()) {
        if (!enemy || !enemy->IsAlive())
            continue;
        const float distance = Vector::DistanceTo(position, enemy->Position());
        if (distance <= MinTargetDistance)
            continue;
        around.enemiesNear = around.enemiesNear || distance <= reach * PullBackRanges;
        if (distance <= reach && distance < nearest) {
            nearest = distance;
            around.target = enemy.Get();
        }
    }
    return around;
}

void Player::PullCameraBack() {
    attackTimer += Time::Delta();
    // Eases the camera out in a straight line: after 0.25 seconds with enemies near the depth is
    // -5, and from 0.5 seconds on it stays at -10.
    CameraManager::Instance->SetOffset({0, 0, -PullBackDistance * Clamp01(attackTimer / PullBackSeconds)});
}

void Player::AutoAttack(const Enemy& target) {
    if (!canAutoAttack || (isMoving && GameManager::Instance->GetPlayerConfig().stopToShoot))
        return;
    const Vec3 towards = Vector::DirectionTo(GetTransform().Position(), target.Position());
    // With unit vectors the dot product is the cosine of the angle: 30 degrees off gives 0.87 and
    // attacks, 45 degrees gives 0.71 and waits.
    if (glm::dot(towards, GetTransform().Forward()) >= AutoAttackAlignment)
        StepCombo();
}

void Player::UpdateReticle(Transform* target) {
    if (!reticle)
        return;
    if (!reticle->HasTarget()) {
        if (target)
            reticle->SetTarget(target);
    } else if (!target || (waypoint && waypoint->FocusPoint() == target)) {
        reticle->SetTarget(nullptr);
    }
}

void Player::Move() {
    const Vec3 move = Vector::ToVector3XZ(Vec2(inputMovement));
    actorHero->MoveDirection(move * moveSpeedMult * Time::Delta());
    // The animator gets the heading relative to the way the hero faces, since it may face an enemy
    // while walking elsewhere. A step straight to its right gives Forward 0 and Right 1.
    const Vec3 heading = Normalized(move);
    actorHero->GetAnimator()->SetFloat("Forward", glm::dot(GetTransform().Forward(), heading));
    actorHero->GetAnimator()->SetFloat("Right", glm::dot(GetTransform().Right(), heading));
}

// Two switches are needed: the first stops Move, and the second makes the hero refuse attacks,
// which OnFrame and the gestures would still request.
void Player::StopControl() {
    actorHero->StopMovementAnimations();
    canControlHero = false;
    actorHero->SetCanAttack(false);
}

void Player::EnableControl() {
    canControlHero = true;
    actorHero->SetCanAttack(true);
}

void Player::RevivePlayer() {
    BattleLabController::Instance->Joystick()->Activate();
    // Gives back the control that OnActorDeath took; ReviveHero restores the hero's own flags.
    canControlHero = true;
    actorHero->ReviveHero();
    initialized = true;
}

void Player::OnGiftBoxOpen() {
    // The hero counts its shelters, so a repeated opening must not add a second one that a single
    // closing would leave behind.
    if (!std::exchange(behindGiftBox, true))
        actorHero->TakeShelter();
}

void Player::OnGiftBoxClose() {
    // A closing without an opening releases nothing, which protects a shelter taken for another
    // reason.
    if (std::exchange(behindGiftBox, false))
        actorHero->LeaveShelter();
    actorHero->SetCanAttack(true);
    BattleLabController::Instance->Joystick()->Activate();
}

void Player::OnActorDeath() {
    canControlHero = false;
    // Reports the defeat with the hero's data; Init subscribed this player to the same event.
    GameEvents::Publish(GameEvents::GameEnd{.isWin = false, .hero = actorHero->HeroInfoConfiguration()});
}
