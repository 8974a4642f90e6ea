#include "battle/world/LootInfo.h"

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"

using namespace engine;

void LootInfo::Describe(TypeBuilder<LootInfo>& type) {
    type.Field("loot", &LootInfo::loot).Field("minAmt", &LootInfo::minAmt).Field("maxAmt", &LootInfo::maxAmt);
}

void LootInfo::Drop(const Vec3& position) const {
    if (!loot)
        return;
    for (int left = Random::Range(minAmt, SaturatingAdd(maxAmt, 1)); left > 0; --left)
        Instantiate(*loot, position);
}
