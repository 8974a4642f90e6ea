#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// Sits beside the animator of an enemy's model, and passes its clips' calls on to the enemy.
class EnemyEventFunctions final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EnemyEventFunctions>& type);

    void ShootEnemyProjectiles(int index);
    void ExecuteAnimEvent(int index);
    /// After `duration` seconds the speed is 1 again and the enemy may move.
    void SetAnimSpeed(float speed, float duration);
    /// These two also hold the enemy in place.
    void PauseAnimation(float duration);
    void SlowAnimation(float duration);

private:
    engine::Ref<Enemy> enemy;
};
