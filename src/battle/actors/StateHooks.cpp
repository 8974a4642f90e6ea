/*
 * Holds back an enemy's shot until five frames after its attack state begins, and keeps the enemy
 * found for later entries.
 */
#include "battle/actors/StateHooks.h"

#include "battle/actors/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/time/Timers.h"

namespace {
constexpr int FramesBeforeShot = 5;
}

void AttackTest::OnStateEnter(engine::Animator& animator) {
    if (!enemy)
        enemy = animator.GetInParents<Enemy>();
    engine::Timers::AfterFrames(*enemy, FramesBeforeShot, [enemy = enemy] { enemy->ShootEnemyProjectiles(0); });
}
