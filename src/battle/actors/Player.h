#pragma once

#include "battle/actors/HeroGate.h"
#include "engine/scene/Transform.h"

#include <optional>

class Enemy;
class Hero;
class TargetReticle;
class Waypoint;
namespace Torvane {
class Environment;
}

/// Turns touches into the hero's moves: a drag walks, a release attacks and a flick is the special attack. It also
/// picks the hero's target, attacks it automatically, and reports the hero's death as the lost battle.
class Player final : public engine::Component {
public:
    static inline engine::Ref<Player> Instance;

    static void Describe(engine::TypeBuilder<Player>& type);

    void Init();
    void StopControl();
    void EnableControl();
    void RevivePlayer();
    void AssignNextWaypoint(engine::Ref<Waypoint> next) { waypoint = next; }

    void OnJoystickMoved(const engine::Vec2& movement);
    void OnRelease();
    void OnSwipe();
    void UnsubscribeFromJoystickEvents();

    /// The player whose hero `collider` belongs to, on the hero's object or below it, or null: what "the hero" is to
    /// whatever it touches. What it touches has passed the hero's gate (HeroGate) first.
    static Player* Of(const engine::Collider& collider);

    /// The living enemies no farther than `radius`, in the order they appeared.
    std::vector<Enemy*> GetEnemiesWithinRadius(const engine::Vec3& origin, float radius) const;

    bool CanControlHero() const { return canControlHero; }
    void SetCanControlHero(bool value) { canControlHero = value; }
    bool CanAutoAttack() const { return canAutoAttack; }
    void SetCanAutoAttack(bool value) { canAutoAttack = value; }
    bool Initialized() const { return initialized; }
    void SetInitialized(bool value) { initialized = value; }
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }
    engine::Ref<Hero> ActorHero() const { return actorHero; }
    engine::Ref<engine::Transform> ShoulderCamPos() const { return shoulderCamPos; }
    engine::Ref<engine::Transform> TopCamPos() const { return topCamPos; }
    float MoveSpeedMult() const { return moveSpeedMult; }

private:
    /// What the hero has around it this frame.
    struct Surroundings {
        Enemy* target = nullptr; ///< The nearest enemy in reach.
        bool enemiesNear = false;
    };

    void OnCreate() override;
    void OnFrame() override;

    void InitInput();
    void OnGiftBoxOpen();
    void OnGiftBoxClose();
    /// The battle's controller takes the control away itself.
    void OnGameEnd() const {}
    void OnActorDeath();
    Surroundings LookAround() const;
    void PullCameraBack();
    void AutoAttack(const Enemy& target);
    void StepCombo();
    void ResetCombo();
    void UpdateReticle(engine::Transform* target);
    void Move();

    float moveSpeedMult = 2;
    engine::Ref<engine::Transform> shoulderCamPos; ///< Where the camera goes after a win.
    engine::Ref<engine::Transform> topCamPos;      ///< What the camera follows in battle.

    engine::Ref<Torvane::Environment> environment;
    engine::Ref<Hero> actorHero;
    engine::Ref<Waypoint> waypoint;
    engine::Ref<TargetReticle> reticle;
    std::optional<HeroGate> gate;  ///< Of every collider of the hero, made with it.
    engine::Vec3 inputMovement{0}; ///< The stick, in x and y.
    int attackCounter = 0;         ///< Attacks in the current combo.
    float attackResetTimer = 0;    ///< Seconds since its last attack.
    float attackTimer = 0;         ///< Seconds of this battle spent near enemies.
    bool canControlHero = false;
    bool canAutoAttack = false;
    bool initialized = false;
    bool updateRotation = true;
    bool isMoving = false;
    bool behindGiftBox = false; ///< The hero shelters there.
};
