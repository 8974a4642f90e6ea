/*
 * Forwards calls from the animation clips to the enemy, and slows or stops its animator for a
 * while. Pausing and slowing both go through SetAnimSpeed, whose timer ends the effect.
 */
#include "battle/actors/EnemyEventFunctions.h"

#include "battle/actors/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {
constexpr float SlowSpeed = 0.05f;
}

void EnemyEventFunctions::Describe(TypeBuilder<EnemyEventFunctions>& type) {
    type.Required("enemy", &EnemyEventFunctions::enemy)
        .Operation("ShootEnemyProjectiles", &EnemyEventFunctions::ShootEnemyProjectiles)
        .Operation("ExecuteAnimEvent", &EnemyEventFunctions::ExecuteAnimEvent)
        .Operation("SetAnimSpeed", &EnemyEventFunctions::SetAnimSpeed)
        .Operation("PauseAnimation", &EnemyEventFunctions::PauseAnimation)
        .Operation("SlowAnimation", &EnemyEventFunctions::SlowAnimation);
}

void EnemyEventFunctions::ShootEnemyProjectiles(int index) {
    enemy->ShootEnemyProjectiles(index);
}

void EnemyEventFunctions::ExecuteAnimEvent(int index) {
    enemy->ExecuteAnimationEvent(index);
}

void EnemyEventFunctions::SetAnimSpeed(float speed, float duration) {
    enemy->GetAnimator()->SetSpeed(speed);
    // The timer's function holds its own copy of the reference, and checks the animator again
    // because it may be gone by then.
    Timers::After(*enemy, duration, [enemy = enemy] {
        enemy->SetCanMove(true);
        if (enemy->GetAnimator())
            enemy->GetAnimator()->SetSpeed(1);
    });
}

void EnemyEventFunctions::PauseAnimation(float duration) {
    SetAnimSpeed(0, duration);
    // Chase turns this flag into an agent speed of 0; the timer started above clears it.
    enemy->SetCanMove(false);
}

void EnemyEventFunctions::SlowAnimation(float duration) {
    // At 0.05 a slowdown of 2 seconds advances the clip by 0.1 seconds.
    SetAnimSpeed(SlowSpeed, duration);
    enemy->SetCanMove(false);
}
