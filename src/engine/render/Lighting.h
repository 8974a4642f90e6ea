#pragma once

#include "engine/render/Material.h"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
ENGINE_ENUM(AmbientMode, Skybox, Trilight, Flat, Custom)

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ENGINE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// Sky, fog and ambient light. A surface that faces away from the light shows its colour times the ambient colour.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);
    /// The scene's. Every scene starts with the defaults.
    static Lighting& Current();

    Ref<Material> sky;

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientLight{0.68f, 0.68f, 0.84f}; ///< In the modes Flat and Custom.
    Color ambientSky{0.78f, 0.80f, 0.93f};
    Color ambientEquator{0.68f, 0.68f, 0.84f};
    Color ambientGround{0.56f, 0.53f, 0.72f};

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor;
    float fogStart = 40;
    float fogEnd = 120;
    float fogDensity = 0.01f;
};

} // namespace engine
