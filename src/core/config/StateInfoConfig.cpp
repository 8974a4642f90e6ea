/*
 * Binds what a state permits and its health tick. A written tick interval must be positive, while
 * the health tick has no limit on its sign.
 */
#include "core/config/StateInfoConfig.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

void StateInfoConfig::Describe(TypeBuilder<StateInfoConfig>& type) {
    type.Field("canMove", &StateInfoConfig::canMove)
        .Field("canAttack", &StateInfoConfig::canAttack)
        .Field("healthTick", &StateInfoConfig::healthTick)
        .Field("tickInterval", &StateInfoConfig::tickInterval)
        .Limit(FieldLimit::Positive);
}
