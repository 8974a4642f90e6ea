#pragma once

#include "battle/actors/EnemyType.h"
#include "battle/buffs/Buff.h"
#include "battle/world/LootInfo.h"
#include "core/config/HeadQuarterType.h"
#include "engine/content/Asset.h"

class Enemy;
class Projectile;

/// One kind of enemy: where it appears, its numbers and its attacks.
class EnemyData final : public engine::Asset {
public:
    /// One of an enemy's attacks.
    class CombatProfile {
    public:
        static void Describe(engine::TypeBuilder<CombatProfile>& type);

        const std::string& AnimationTrigger() const { return animationTrigger; }
        void SetAnimationTrigger(std::string trigger) { animationTrigger = std::move(trigger); }
        /// The distances between which it is used.
        float MINRange() const { return minRange; }
        void SetMINRange(float range) { minRange = range; }
        float MAXRange() const { return maxRange; }
        void SetMAXRange(float range) { maxRange = range; }
        /// How many animations it has.
        int MAXVariations() const { return maxVariations; }
        void SetMAXVariations(int count) { maxVariations = count; }
        /// Its share in the random choice of an attack.
        int Weight() const { return weight; }
        void SetWeight(int newWeight) { weight = newWeight; }
        bool PriorityProfile() const { return priorityProfile; }
        void SetPriorityProfile(bool preferred) { priorityProfile = preferred; }
        engine::Ref<Projectile> PrefabProjectile() const { return prefabProjectile; }

    private:
        std::string animationTrigger = "Attack";
        float minRange = 0;
        float maxRange = 0;
        int maxVariations = 1;
        int weight = 1;
        bool priorityProfile = false;
        engine::Ref<Projectile> prefabProjectile;
    };

    static void Describe(engine::TypeBuilder<EnemyData>& type);
    /// An enemy that fights has an attack to choose: only a target dummy may have none.
    void CheckWritten(const engine::Node& fields) const override;

    engine::Ref<Enemy> Prefab() const { return prefab; }
    HeadQuarterType HqType() const { return hqType; }
    EnemyType GetEnemyType() const { return enemyType; }
    int InitialLevel() const { return initialLevel; }
    /// What it takes from a platform's spawn budget.
    int SpawnCost() const { return spawnCost; }
    const Buff& LevelBuff() const { return levelBuff; }
    int MAXHealth() const { return maxHealth; }
    float HealthBarOffset() const { return healthBarOffset; }
    engine::Vec2 HealthBarScale() const { return healthBarScale; }
    /// Seconds between attacks.
    float AttackPeriod() const { return attackPeriod; }
    int AttackDamage() const { return attackDamage; }
    /// It sees a target that is fewer degrees than this off its facing.
    double SightAngle() const { return sightAngle; }
    float DashForce() const { return dashForce; }
    bool DestroyOnContactWithHero() const { return destroyOnContactWithHero; }
    int CollisionBaseDamage() const { return collisionBaseDamage; }
    float MovementSpeed() const { return movementSpeed; }
    void SetMovementSpeed(float speed) { movementSpeed = speed; }
    bool MoveWhileEngage() const { return moveWhileEngage; }
    void SetMoveWhileEngage(bool on) { moveWhileEngage = on; }
    bool AttackWhileMoving() const { return attackWhileMoving; }
    void SetAttackWhileMoving(bool on) { attackWhileMoving = on; }
    /// Seconds between its moves to a random place.
    float PositionShiftInterval() const { return positionShiftInterval; }
    const LootInfo& LootData() const { return lootData; }
    const std::vector<CombatProfile>& CombatProfiles() const { return combatProfiles; }
    bool ExplodeAtLowHealth() const { return explodeAtLowHealth; }
    /// The share of its maximum at or below which health is low.
    float LowHealthRange() const { return lowHealthRange; }

private:
    engine::Ref<Enemy> prefab;
    HeadQuarterType hqType = HeadQuarterType::None;
    EnemyType enemyType = EnemyType::Regular;
    int initialLevel = 1;
    int spawnCost = 2;
    Buff levelBuff;
    int maxHealth = 0;
    float healthBarOffset = 0.3f;
    engine::Vec2 healthBarScale{1};
    float attackPeriod = 0;
    int attackDamage = 0;
    double sightAngle = 0;
    float dashForce = 35;
    bool destroyOnContactWithHero = false;
    int collisionBaseDamage = 0;
    float movementSpeed = 0;
    bool moveWhileEngage = false;
    bool attackWhileMoving = false;
    float positionShiftInterval = 0;
    LootInfo lootData;
    std::vector<CombatProfile> combatProfiles;
    bool explodeAtLowHealth = false;
    float lowHealthRange = 0.25f;
};
