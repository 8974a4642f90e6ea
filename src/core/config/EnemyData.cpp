#include "core/config/EnemyData.h"

#include "battle/actors/Enemy.h"
#include "battle/weapons/Projectile.h"

using namespace engine;

void EnemyData::CombatProfile::Describe(TypeBuilder<CombatProfile>& type) {
    type.Field("animationTrigger", &CombatProfile::animationTrigger)
        .Field("minRange", &CombatProfile::minRange)
        .Field("maxRange", &CombatProfile::maxRange)
        .Field("maxVariations", &CombatProfile::maxVariations)
        .Field("weight", &CombatProfile::weight)
        .Field("priorityProfile", &CombatProfile::priorityProfile)
        .Field("prefabProjectile", &CombatProfile::prefabProjectile);
}

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    type.Field("prefab", &EnemyData::prefab)
        .Field("hqType", &EnemyData::hqType)
        .Field("enemyType", &EnemyData::enemyType)
        .Field("initialLevel", &EnemyData::initialLevel)
        .Field("spawnCost", &EnemyData::spawnCost)
        .Field("levelBuff", &EnemyData::levelBuff)
        .Field("maxHealth", &EnemyData::maxHealth)
        .Field("healthBarOffset", &EnemyData::healthBarOffset)
        .Field("healthBarScale", &EnemyData::healthBarScale)
        .Field("attackPeriod", &EnemyData::attackPeriod)
        .Field("attackDamage", &EnemyData::attackDamage)
        .Field("sightAngle", &EnemyData::sightAngle)
        .Field("dashForce", &EnemyData::dashForce)
        .Field("destroyOnContactWithHero", &EnemyData::destroyOnContactWithHero)
        .Field("collisionBaseDamage", &EnemyData::collisionBaseDamage)
        .Field("movementSpeed", &EnemyData::movementSpeed)
        .Field("moveWhileEngage", &EnemyData::moveWhileEngage)
        .Field("attackWhileMoving", &EnemyData::attackWhileMoving)
        .Field("positionShiftInterval", &EnemyData::positionShiftInterval)
        .Field("lootData", &EnemyData::lootData)
        .Field("combatProfiles", &EnemyData::combatProfiles)
        .Field("explodeAtLowHealth", &EnemyData::explodeAtLowHealth)
        .Field("lowHealthRange", &EnemyData::lowHealthRange);
}
