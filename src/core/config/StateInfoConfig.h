#pragma once

#include "engine/content/Asset.h"

/// What an actor may do, and suffers, while it is in some state.
class StateInfoConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<StateInfoConfig>& type);

    bool CanMove() const { return canMove; }
    bool CanAttack() const { return canAttack; }
    int HealthTick() const { return healthTick; }
    int TickInterval() const { return tickInterval; }

private:
    bool canMove = false;
    bool canAttack = false;
    int healthTick = 0;
    int tickInterval = 0;
};
