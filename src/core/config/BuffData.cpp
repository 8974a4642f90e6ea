/*
 * Registers a buff's fields by name, with limits on its multipliers and stack count. The
 * multipliers of health and attack period must be above 0, while those of movement speed and
 * attack damage may be 0.
 */
#include "core/config/BuffData.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

void BuffData::Describe(TypeBuilder<BuffData>& type) {
    // Each Limit belongs to the field registered just before it, so a new field must not come
    // between the two.
    type.Field("buffId", &BuffData::buffId)
        .Field("buffName", &BuffData::buffName)
        .Field("alignment", &BuffData::alignment)
        .Field("addMaxHealth", &BuffData::addMaxHealth)
        .Field("addMovementSpeed", &BuffData::addMovementSpeed)
        .Field("addAttackPeriod", &BuffData::addAttackPeriod)
        .Field("addAttackDamage", &BuffData::addAttackDamage)
        .Field("multMaxHealth", &BuffData::multMaxHealth)
        .Limit(FieldLimit::Positive)
        .Field("multMovementSpeed", &BuffData::multMovementSpeed)
        .Limit(FieldLimit::NotNegative)
        .Field("multAttackPeriod", &BuffData::multAttackPeriod)
        .Limit(FieldLimit::Positive)
        .Field("multAttackDamage", &BuffData::multAttackDamage)
        .Limit(FieldLimit::NotNegative)
        .Field("maxStacks", &BuffData::maxStacks)
        .Limit(FieldLimit::Positive);
}
