/*
 * Makes one particle at birth, in the emitter's own space. PickStart turns the shape into a point
 * and a direction, and Create multiplies the direction by a speed and picks the rest. All chance
 * comes from the caller's generator, so the order of the draws is part of the result.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/math/Shapes.h"

namespace engine {
namespace {

// Particle::Age divides by the lifetime, which must not be 0.
constexpr float ShortestLife = 0.001f;

Ray PickStart(const ParticleEmitter& emitter, Generator& chance) {
    const float around = chance.Range(0.0f, 2 * Pi);
    const Vec3 level(std::cos(around), 0, std::sin(around));
    switch (emitter.shape) {
    case EmitterShape::Sphere: {
        const Vec3 point = chance.InsideUnitSphere();
        return {point * emitter.radius, Normalized(point)};
    }
    case EmitterShape::Cone: {
        // The root spreads points evenly over the disc: a draw of 0.25 lands at half the radius,
        // which holds a quarter of the area. The lean grows along with it, up to the full angle at
        // the rim.
        const float outwards = std::sqrt(chance.Range(0.0f, 1.0f));
        const float lean = glm::radians(emitter.angle) * outwards;
        return {level * outwards * emitter.radius, level * std::sin(lean) + WorldUp * std::cos(lean)};
    }
    case EmitterShape::Ring: return {level * emitter.radius, level};
    case EmitterShape::Burst: {
        const Vec3 upright(level.x, level.z, 0);
        return {upright * emitter.radius, upright};
    }
    case EmitterShape::Box: break;
    }
    const Vec3 share{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
    return {share * emitter.box, WorldUp};
}

} // namespace

Particle ParticleEmitter::Create(Generator& chance) const {
    const Ray start = PickStart(*this, chance);
    const float life = std::max(lifetime.Pick(chance), ShortestLife);
    return {.position = start.origin,
            .velocity = start.direction * speed.Pick(chance),
            .startLifetime = life,
            .remainingLifetime = life,
            .size = size.Pick(chance),
            .color = colors.stops[chance.Next() % colors.stops.size()],
            .angle = rotation.Pick(chance),
            .spin = spin.Pick(chance),
            .axis = chance.Rotation() * WorldUp};
}

} // namespace engine
