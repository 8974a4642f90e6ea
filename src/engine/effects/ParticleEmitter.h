#pragma once

#include "engine/effects/Particle.h"
#include "engine/effects/Variation.h"

namespace engine {

/// Where particles are born and which way they set off.
enum class EmitterShape {
    Sphere, ///< Every way.
    Cone,   ///< Upwards, within `angle`, from a level disc.
    Ring,   ///< Outwards and level, from a circle.
    Burst,  ///< Outwards in the plane of x and y, as widgets need.
    Box,    ///< Upwards, from anywhere in `box`.
};
ENGINE_ENUM(EmitterShape, Sphere, Cone, Ring, Burst, Box)

/// What a particle is like at birth.
struct ParticleEmitter {
    /// In the emitter's own space.
    Particle Create(Generator& chance) const;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25; ///< Degrees from a cone's axis to its side.
    Vec3 box{1};
    Spread lifetime{1};
    Spread speed{0};
    Spread size{1};
    Spread rotation{0};
    Spread spin{0};
    Ramp<Color> colors{{Color{}}}; ///< Each particle takes one of these.
};

} // namespace engine
