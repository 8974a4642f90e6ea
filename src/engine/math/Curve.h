#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {

/// A value over time: straight lines between keys, level beyond the ends. Content writes [[time, value], ...].
struct Curve {
    std::vector<Vec2> keys; ///< (time, value), in order of time.

    /// 0 without keys.
    float Evaluate(float time) const;
};

} // namespace engine
