#pragma once

#include "battle/buffs/Buff.h"
#include "engine/scene/Component.h"

class Actor;

/// Applies buffs to the actor on its object, each as often as it may stack.
class BuffManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BuffManager>& type);

    void ApplyBuff(const BuffData& buffData);
    /// Looks the buff up in the catalogue.
    void ApplyBuff(int id);
    /// Takes one stack off. Rounding may leave the integers a little off their earlier values.
    void RemoveBuff(const BuffData& buffData);

    const std::vector<Buff>& AppliedBuffs() const { return appliedBuffs; }

private:
    void OnCreate() override;

    engine::Ref<Actor> actor;
    std::vector<Buff> appliedBuffs;
};
