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
    /// Nothing pushes a sheltered hero, nor a fallen one, which a revive brings back where it lies.
    void ForcePush(engine::Vec3 force, float period, bool lethal) override;
    /// The object always stays, since the hero may be revived.
    void DestroyActor(bool destroyObject) override;

    /// Takes the statistics from the catalogue and the level from the player's card.
    void SetHeroData(HeroData& info);
    void ResetHealth();
    /// While one shelter holds, nothing hurts or pushes the hero: from the last waypoint on, since its win is counted
    /// there, and while the gift box shows. Each is left once. The hero's gate keeps what would harm it by touch away;
    /// rays and timers that were running meet the hero's own refusal.
    void TakeShelter() { ++shelters; }
    void LeaveShelter() { shelters = std::max(shelters - 1, 0); }
    bool IsSheltered() const { return shelters > 0; }
    /// Down in battle, or at no health with only its push to end first. What a fallen hero touches waits at its gate.
    bool HasFallen() const { return IsBattleReady() && (!IsAlive() || Health() <= 0); }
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
    int shelters = 0;
};
