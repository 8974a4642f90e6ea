/*
 * Names the sky, ambient and fog settings that content may write, and hands out the current ones.
 */
#include "engine/render/Lighting.h"

#include "engine/base/PerRun.h"

namespace engine {

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("sky", &Lighting::sky)
        .Field("ambientMode", &Lighting::ambientMode)
        .Field("ambientLight", &Lighting::ambientLight)
        .Field("ambientSky", &Lighting::ambientSky)
        .Field("ambientEquator", &Lighting::ambientEquator)
        .Field("ambientGround", &Lighting::ambientGround)
        .Field("fog", &Lighting::fog)
        .Field("fogMode", &Lighting::fogMode)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd)
        .Field("fogDensity", &Lighting::fogDensity);
}

// The reference can be written through, so callers change the settings in place.
// Light::GetLighting falls back to it for a light without lighting of its own.
Lighting& Lighting::Current() {
    return PerRun<Lighting>();
}

} // namespace engine
