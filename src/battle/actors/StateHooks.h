#pragma once

#include "engine/animation/StateHook.h"

class Enemy;

/// On an enemy's attack state: fires from all muzzles a few frames after the state is entered.
class AttackTest final : public engine::StateHook {
public:
    static void Describe(engine::TypeBuilder<AttackTest>& /*type*/) {}

    void OnStateEnter(engine::Animator& animator) override;

private:
    engine::Ref<Enemy> enemy;
};

/// Marks a hero's attack state. Entering it does nothing.
class AttackAnimation final : public engine::StateHook {
public:
    static void Describe(engine::TypeBuilder<AttackAnimation>& /*type*/) {}

    void OnStateEnter(engine::Animator& /*animator*/) override {}
};

/// Marks a hero's idle state. Entering it does nothing.
class PlayerIdleAnimState final : public engine::StateHook {
public:
    static void Describe(engine::TypeBuilder<PlayerIdleAnimState>& /*type*/) {}

    void OnStateEnter(engine::Animator& /*animator*/) override {}
};
