#pragma once

#include "engine/base/Pooled.h"
#include "engine/math/Random.h"
#include "engine/reflect/Codec.h"

namespace engine {

/// A number picked anew for each use. Content writes one number or [min, max].
struct Spread {
    float min = 0, max = min;

    void Read(const Node& node, const ReadContext& /*context*/) {
        Vec2 ends;
        ReadValue(ends, node);
        *this = {ends.x, ends.y};
    }
    float Pick(Generator& chance) const { return chance.Range(min, max); }
};

/// A value that runs through evenly spaced stops. Content writes one value or a list.
template <class T>
struct Ramp {
    PooledVector<T> stops;

    void Read(const Node& node, const ReadContext& /*context*/) {
        ReadValue(stops, node.WithItems(node.OneOrMany()));
        if (stops.empty())
            node.Fail("expected at least one value");
    }
    /// `t` is clamped to 0..1.
    T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
    }
};

} // namespace engine
