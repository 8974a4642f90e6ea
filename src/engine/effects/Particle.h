#pragma once

#include "engine/math/Color.h"

namespace engine {

/// One live particle, in its system's space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float startLifetime = 0;     ///< Seconds.
    float remainingLifetime = 0; ///< Seconds.
    float size = 1;              ///< Before the change over its life, as is the colour.
    Color color;
    float angle = 0;    ///< Degrees.
    float spin = 0;     ///< Degrees a second.
    Vec3 axis{0, 0, 1}; ///< What a mesh tumbles about.

    /// From 0 at birth to 1.
    float Age() const { return Clamp01(1 - remainingLifetime / startLifetime); }
};

} // namespace engine
