/*
 * Maps an enemy's written fields to its data and refuses one that could not fight. Describe gives
 * the names and the bounds of single values, while CheckWritten handles the rule that joins two
 * fields, the enemy's type and its list of attacks. CombatProfile is described separately because
 * it is the element type of that list.
 */
#include "core/config/EnemyData.h"

#include "battle/actors/Enemy.h"
#include "battle/weapons/Projectile.h"

using namespace engine;

void EnemyData::CombatProfile::Describe(TypeBuilder<CombatProfile>& type) {
    // Each Limit bounds the field named just before it, so a field inserted between the two would
    // take over the bound. The range may start at 0 but must end above it. A weight of 0 is
    // refused, since it would give the attack no share in the random choice.
    type.Field("animationTrigger", &CombatProfile::animationTrigger)
        .Field("minRange", &CombatProfile::minRange)
        .Limit(FieldLimit::NotNegative)
        .Field("maxRange", &CombatProfile::maxRange)
        .Limit(FieldLimit::Positive)
        .Field("maxVariations", &CombatProfile::maxVariations)
        .Limit(FieldLimit::Positive)
        .Field("weight", &CombatProfile::weight)
        .Limit(FieldLimit::Positive)
        .Field("priorityProfile", &CombatProfile::priorityProfile)
        .Field("prefabProjectile", &CombatProfile::prefabProjectile);
}

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    // Of these fields only maxHealth is Required. The health bar's scale must be positive, while
    // its offset has no bound and may be negative. The lowHealthRange is a fraction of maxHealth
    // and not a number of points: at the default 0.25, an enemy with 200 health is low at 50 or
    // less.
    type.Field("prefab", &EnemyData::prefab)
        .Field("hqType", &EnemyData::hqType)
        .Field("enemyType", &EnemyData::enemyType)
        .Field("initialLevel", &EnemyData::initialLevel)
        .Limit(FieldLimit::Positive)
        .Field("spawnCost", &EnemyData::spawnCost)
        .Limit(FieldLimit::NotNegative)
        .Field("levelBuff", &EnemyData::levelBuff)
        .Required("maxHealth", &EnemyData::maxHealth)
        .Limit(FieldLimit::Positive)
        .Field("healthBarOffset", &EnemyData::healthBarOffset)
        .Field("healthBarScale", &EnemyData::healthBarScale)
        .Limit(FieldLimit::Positive)
        .Field("attackPeriod", &EnemyData::attackPeriod)
        .Limit(FieldLimit::Positive)
        .Field("attackDamage", &EnemyData::attackDamage)
        .Limit(FieldLimit::NotNegative)
        .Field("sightAngle", &EnemyData::sightAngle)
        .Field("dashForce", &EnemyData::dashForce)
        .Field("destroyOnContactWithHero", &EnemyData::destroyOnContactWithHero)
        .Field("collisionBaseDamage", &EnemyData::collisionBaseDamage)
        .Limit(FieldLimit::NotNegative)
        .Field("movementSpeed", &EnemyData::movementSpeed)
        .Limit(FieldLimit::NotNegative)
        .Field("moveWhileEngage", &EnemyData::moveWhileEngage)
        .Field("attackWhileMoving", &EnemyData::attackWhileMoving)
        .Field("positionShiftInterval", &EnemyData::positionShiftInterval)
        .Limit(FieldLimit::Positive)
        .Field("lootData", &EnemyData::lootData)
        .Field("combatProfiles", &EnemyData::combatProfiles)
        .Field("explodeAtLowHealth", &EnemyData::explodeAtLowHealth)
        .Field("lowHealthRange", &EnemyData::lowHealthRange)
        .Limit(FieldLimit::NotNegative);
}

void EnemyData::CheckWritten(const Node& fields) const {
    // One attack is enough to pass, whatever the type. A TargetDummy passes with or without
    // attacks.
    if (enemyType == EnemyType::TargetDummy || !combatProfiles.empty())
        return;
    // If the field was left out there is no node of its own to blame, so the failure is placed on
    // the whole enemy instead.
    const Node& written = fields["combatProfiles"];
    (written ? written : fields)
        .Fail("'combatProfiles' lists no attack, so this enemy would never attack; only a TargetDummy fights without "
              "one");
}
