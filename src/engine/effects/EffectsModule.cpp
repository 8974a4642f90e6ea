/*
 * Registers the four effect components as types, which is how content files can name them.
 */
#include "engine/effects/EffectsModule.h"

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleGraphic.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {

void InstallEffects(Engine&) {
    RegisterTypes<ParticleSystem, ParticleGraphic, TrailRenderer, LineRenderer>();
}

} // namespace engine
