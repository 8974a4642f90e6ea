/*
 * Finds the keys around a time and blends between them.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Strictly later, so of keys that share a time the last one counts, and the division below
    // never meets a zero gap.
    const auto after = std::ranges::find_if(keys, [time](const Vec2& key) { return key.x > time; });
    if (after == keys.begin())
        return after->y;
    const Vec2& before = *(after - 1);
    return after == keys.end() ? before.y : Lerp(before.y, after->y, (time - before.x) / (after->x - before.x));
}

} // namespace engine
