#pragma once

#include "battle/actors/Actor.h"

namespace engine {
class SkinnedMeshRenderer;
}

class HeroData;

/// The player's fighter: the moves that Player asks for, its death and its revival.
class Hero final : public Actor {
public:
    static void Describe(engine::TypeBuilder<Hero>& type);

    void Init() override;
    void MoveDirection(engine::Vec3 move) override;
    void ApplyLevelBuffs() override;
    void ReceiveDamage(int amount) override;
    /// The object always stays, since the hero may be revived.
    void DestroyActor(bool destroyObject) override;

    /// Takes the statistics from the catalogue and the level from the player's card.
    void SetHeroData(HeroData& info);
    void ResetHealth();
    /// From the last waypoint on nothing hurts the hero, since its win is counted there.
    void Shelter() { sheltered = true; }
    void ReviveHero();
    /// False when the hero cannot attack just now.
    bool BasicAttack();
    /// The special attack, which ignores the cooldown.
    void SwipeAttack();
    void StopMovementAnimations();

    // Called by the hero's clips.
    void EndBasicAttack();
    void EndSpecialAttack();
    void ShootProjectiles();
    void UpdateAttackSpeedAnim();
    void LevelUp();

    bool CanRun() const { return canRun; }
    void SetCanRun(bool value) { canRun = value; }
    bool CanAttack() const { return canAttack; }
    void SetCanAttack(bool value) { canAttack = value; }
    bool UsingSpecialAttack() const { return usingSpecialAttack; }
    engine::Ref<HeroData> HeroInfoConfiguration() const { return heroData; }

private:
    std::string KillerName() const;

    engine::Ref<engine::SkinnedMeshRenderer> render; ///< Its first blend shape is the muscle.

    engine::Ref<HeroData> heroData;
    engine::Vec3 movement{0};
    bool usingSpecialAttack = false;
    bool canRun = true;
    bool canAttack = true;
    bool sheltered = false;
};
