/*
 * Holds a buff's identity, its alignment and its effect on four numbers: max health, movement
 * speed, attack period and attack damage, each with an addition and a multiplier. Describe
 * registers the private fields for loading, and the getters give read access only.
 */
#pragma once

#include "battle/buffs/BuffAlignment.h"
#include "engine/content/Asset.h"

/// What one stack of a buff does to an actor's numbers. Mind that the additions default to 1, not 0.
class BuffData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BuffData>& type);

    int BuffId() const { return buffId; }
    const std::string& BuffName() const { return buffName; }
    BuffAlignment Alignment() const { return alignment; }
    int AddMaxHealth() const { return addMaxHealth; }
    float AddMovementSpeed() const { return addMovementSpeed; }
    float AddAttackPeriod() const { return addAttackPeriod; }
    int AddAttackDamage() const { return addAttackDamage; }
    float MultMaxHealth() const { return multMaxHealth; }
    float MultMovementSpeed() const { return multMovementSpeed; }
    float MultAttackPeriod() const { return multAttackPeriod; }
    float MultAttackDamage() const { return multAttackDamage; }
    int MAXStacks() const { return maxStacks; }

private:
    // Buffs that leave this out all have 0, which BuffDatabase::VerifyBuffsIntegrity reports as a
    // repeat.
    int buffId = 0;
    std::string buffName;
    BuffAlignment alignment = BuffAlignment::Neutral;
    // A buff meant to change only multipliers has to write 0 for each addition.
    int addMaxHealth = 1;
    float addMovementSpeed = 1;
    float addAttackPeriod = 1;
    int addAttackDamage = 1;
    // For the multipliers 1 is neutral, so one that is left out has no effect.
    float multMaxHealth = 1;
    float multMovementSpeed = 1;
    float multAttackPeriod = 1;
    float multAttackDamage = 1;
    int maxStacks = 1;
};
