/*
 * Builds a run-time buff from a catalogue entry. The constructor hands the entry's values to
 * ApplyBuffInfo, which overwrites all the fields, so an existing buff can also be refilled in
 * place. The stack cap is the one value changed on the way; the others are stored as given.
 */
#include "battle/buffs/Buff.h"

#include "core/config/BuffData.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

void Buff::Describe(engine::TypeBuilder<Buff>& type) {
    type.Field("MultAttackDamage", &Buff::MultAttackDamage)
        .Field("MultAttackPeriod", &Buff::MultAttackPeriod)
        .Field("MultMovementSpeed", &Buff::MultMovementSpeed)
        .Field("MultMaxHealth", &Buff::MultMaxHealth)
        .Field("BuffName", &Buff::BuffName)
        .Field("AddAttackDamage", &Buff::AddAttackDamage)
        .Field("AddAttackPeriod", &Buff::AddAttackPeriod)
        .Field("AddMovementSpeed", &Buff::AddMovementSpeed)
        .Field("AddMaxHealth", &Buff::AddMaxHealth)
        .Field("BuffAlignment", &Buff::BuffAlignment)
        .Field("MAXStacks", &Buff::MAXStacks)
        .Field("ID", &Buff::ID);
}

Buff::Buff(const BuffData& config) {
    // The order must follow the parameter list: addends, then multipliers, both running health,
    // speed, period, damage. Neighbouring numbers convert to each other, so a swapped pair would
    // still compile.
    ApplyBuffInfo(config.BuffId(), config.BuffName(), config.Alignment(), config.AddMaxHealth(),
                  config.AddMovementSpeed(), config.AddAttackPeriod(), config.AddAttackDamage(), config.MultMaxHealth(),
                  config.MultMovementSpeed(), config.MultAttackPeriod(), config.MultAttackDamage(), config.MAXStacks());
}

void Buff::ApplyBuffInfo(int buffId, std::string buffName, Alignment buffAlignment, int addMaxHealth,
                         float addMovementSpeed, float addAttackPeriod, int addAttackDamage, float multMaxHealth,
                         float multMovementSpeed, float multAttackPeriod, float multAttackDamage, int maxStacks) {
    ID = buffId;
    BuffName = std::move(buffName);
    BuffAlignment = buffAlignment;
    AddMaxHealth = addMaxHealth;
    AddMovementSpeed = addMovementSpeed;
    AddAttackPeriod = addAttackPeriod;
    AddAttackDamage = addAttackDamage;
    MultMaxHealth = multMaxHealth;
    MultMovementSpeed = multMovementSpeed;
    MultAttackPeriod = multAttackPeriod;
    MultAttackDamage = multAttackDamage;
    // A negative cap becomes 0, with which BuffManager never applies the buff; 150 becomes 99.
    MAXStacks = std::clamp(maxStacks, 0, StackLimit);
}
