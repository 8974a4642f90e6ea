/*
 * Holds one buff's numbers as plain public fields, filled from a BuffData, by ApplyBuffInfo, or
 * left at their defaults.
 */
#pragma once

#include "battle/buffs/BuffAlignment.h"
#include "engine/base/Object.h"

#include <string>

class BuffData;

/// A change to an actor's four statistics: the run-time copy of a catalogue entry. Multipliers apply before addends.
struct Buff {
    using Alignment = ::BuffAlignment;
    static constexpr int StackLimit = 99;

    static void Describe(engine::TypeBuilder<Buff>& type);

    Buff() = default;
    explicit Buff(const BuffData& config);

    void ApplyBuffInfo(int buffId, std::string buffName, Alignment buffAlignment, int addMaxHealth,
                       float addMovementSpeed, float addAttackPeriod, int addAttackDamage, float multMaxHealth,
                       float multMovementSpeed, float multAttackPeriod, float multAttackDamage, int maxStacks);

    // A factor of 1 leaves a statistic as it is. The default of 0 does not mean "no change": it
    // would multiply the statistic down to 0.
    float MultAttackDamage = 0;
    float MultAttackPeriod = 0;
    float MultMovementSpeed = 0;
    float MultMaxHealth = 0;
    std::string BuffName;
    int AddAttackDamage = 0;
    float AddAttackPeriod = 0;
    float AddMovementSpeed = 0;
    int AddMaxHealth = 0;
    Alignment BuffAlignment = Alignment::Neutral;
    // How many entries of one ID an actor may carry at once.
    int MAXStacks = 0;
    int ID = 0;
};
