/*
 * Changes an actor's health cap, speed, attack period and damage directly when a buff arrives, and
 * runs the inverse steps in reverse order when one leaves. The list of applied buffs holds one
 * entry per stack, and the entries with the same ID decide whether another fits. Nothing is
 * recomputed from base values, so each change builds on the last.
 */
#include "battle/buffs/BuffManager.h"

#include "battle/actors/Actor.h"
#include "core/config/BuffDatabase.h"
#include "core/config/ConfigLibrary.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {
int Times(int value, float factor) {
    return RoundToInt(factor * static_cast<float>(value));
}

int Over(int value, float divisor) {
    return RoundToInt(static_cast<float>(value) / divisor);
}

/// Adds the buff's addends, or with a sign of -1 takes them off.
void Add(Actor& actor, const Buff& buff, int sign) {
    actor.SetMaxHealth(SaturatingAdd(actor.MaxHealth(), SaturatingMultiply(sign, buff.AddMaxHealth)));
    actor.SetMoveSpeed(actor.MoveSpeed() + static_cast<float>(sign) * buff.AddMovementSpeed);
    actor.SetAttackPeriod(actor.AttackPeriod() + static_cast<float>(sign) * buff.AddAttackPeriod);
    actor.SetAttackDamage(SaturatingAdd(actor.AttackDamage(), SaturatingMultiply(sign, buff.AddAttackDamage)));
}
} // namespace

void BuffManager::Describe(TypeBuilder<BuffManager>& /*type*/) {}

void BuffManager::OnCreate() {
    actor = Get<Actor>();
}

void BuffManager::ApplyBuff(const BuffData& buffData) {
    const Buff buff(buffData);
    // With a cap of 2, a third call finds two entries and leaves the actor untouched.
    if (std::ranges::count(appliedBuffs, buff.ID, &Buff::ID) >= buff.MAXStacks)
        return;
    appliedBuffs.push_back(buff);

    // Multiplying first keeps the addend unscaled: 100 health, a factor of 1.5 and an addend of 20
    // give 170, not 180.
    actor->SetMaxHealth(Times(actor->MaxHealth(), buff.MultMaxHealth));
    actor->SetMoveSpeed(actor->MoveSpeed() * buff.MultMovementSpeed);
    actor->SetAttackPeriod(actor->AttackPeriod() * buff.MultAttackPeriod);
    actor->SetAttackDamage(Times(actor->AttackDamage(), buff.MultAttackDamage));
    Add(*actor, buff, 1);
}

void BuffManager::ApplyBuff(int id) {
    for (const Ref<BuffData>& buffData : ConfigLibrary::Instance->GetConfigByType<BuffDatabase>()->Buffs())
        if (buffData->BuffId() == id)
            return ApplyBuff(*buffData);
    Log::Error(fmt::format("Cannot apply buff with ID : {0}. Buff cannot be found in {1}", id, "BuffDatabase"));
}

void BuffManager::RemoveBuff(const BuffData& buffData) {
    const Buff buff(buffData);
    // Without an entry there is nothing to undo. The entry only proves that a stack exists: the
    // numbers undone come from buffData, which must still hold the values it was applied with.
    const auto applied = std::ranges::find(appliedBuffs, buff.ID, &Buff::ID);
    if (applied == appliedBuffs.end())
        return;
    appliedBuffs.erase(applied);

    // The addend has to come off before the division: 170 less 20 is 150, and 150 over 1.5 is 100
    // again.
    Add(*actor, buff, -1);
    actor->SetMaxHealth(Over(actor->MaxHealth(), buff.MultMaxHealth));
    actor->SetMoveSpeed(actor->MoveSpeed() / buff.MultMovementSpeed);
    actor->SetAttackPeriod(actor->AttackPeriod() / buff.MultAttackPeriod);
    actor->SetAttackDamage(Over(actor->AttackDamage(), buff.MultAttackDamage));
}
