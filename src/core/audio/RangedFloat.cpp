/*
 * Reads a range from content into a pair, x for the minimum and y for the maximum, and draws
 * random values from it.
 */
#include "core/audio/RangedFloat.h"

#include "engine/math/Random.h"
#include "engine/reflect/Codec.h"

using namespace engine;

void RangedFloat::Read(const Node& node, const ReadContext& /*context*/) {
    Vec2 ends{0};
    if (node.IsMap()) {
        node.AllowKeys({"minValue", "maxValue"});
        // A map with one key is refused, as the other end would otherwise stay at 0 unnoticed.
        if (!node["minValue"] || !node["maxValue"])
            node.Fail("a range needs both minValue and maxValue");
        ends = Vec2(node["minValue"].AsNumber(), node["maxValue"].AsNumber());
    } else {
        ReadPlain(ends, node);
    }
    minValue = ends.x;
    maxValue = ends.y;
}

float RangedFloat::Draw() const {
    return Random::Range(minValue, maxValue);
}
