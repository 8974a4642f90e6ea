/*
 * Reads a loot template with its range of amounts and drops a random number of copies at one spot.
 */
#include "battle/world/LootInfo.h"

#include "battle/SpawnLimit.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"

using namespace engine;

void LootInfo::Describe(TypeBuilder<LootInfo>& type) {
    type.Field("loot", &LootInfo::loot)
        .Field("minAmt", &LootInfo::minAmt)
        .Limit(FieldLimit::NotNegative)
        .Field("maxAmt", &LootInfo::maxAmt)
        .Limit(FieldLimit::NotNegative);
}

void LootInfo::Read(const Node& node, const ReadContext& context) {
    TypeOf<LootInfo>().ReadFields(this, node, context);
    if (std::max(minAmt, maxAmt) > SpawnLimit)
        node.Fail(fmt::format("'minAmt' and 'maxAmt' can be at most {}, not {} and {}", SpawnLimit, minAmt, maxAmt));
}

void LootInfo::Drop(const Vec3& position) const {
    if (!loot)
        return;
    // The integer range leaves out its upper end, hence the added 1: amounts of 1 and 3 give 1, 2
    // or 3 copies. Saturating keeps the largest int from overflowing.
    for (int left = Random::Range(minAmt, SaturatingAdd(maxAmt, 1)); left > 0; --left)
        Instantiate(*loot, position);
}
