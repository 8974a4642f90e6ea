#pragma once

/// A condition that an actor can be in: what it may do, and how its health changes meanwhile.
class State {
public:
    State(bool canMove, bool canAttack, int healthTick, int tickInterval)
        : canMove(canMove), canAttack(canAttack), healthTick(healthTick), tickInterval(tickInterval) {}

    bool CanMove() const { return canMove; }
    bool CanAttack() const { return canAttack; }
    int HealthTick() const { return healthTick; }
    int TickInterval() const { return tickInterval; }

private:
    bool canMove;
    bool canAttack;
    int healthTick;
    int tickInterval;
};
