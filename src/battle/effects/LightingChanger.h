#pragma once

#include "engine/render/Light.h"

/// Sets the scene's sky, ambient light, fog and sunlight when it is enabled. Without `useFog` it turns the fog off;
/// the other switches leave their part alone.
class LightingChanger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LightingChanger>& type);

private:
    void OnEnable() override;

    void ApplyAmbient(engine::Lighting& lighting) const;
    void ApplyFog(engine::Lighting& lighting) const;

    bool useSkyboxSettings = false;
    engine::Ref<engine::Material> skyboxMaterial;

    bool useEnvironmentSettings = false;
    engine::Color ambientLightColor;
    engine::Color ambientSkyColor;
    engine::Color ambientEquatorColor;
    engine::Color ambientGroundColor;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;

    bool useFog = false;
    engine::Color fogColor;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogDensity = 0;

    bool useLightSettings = false;
    engine::Ref<engine::Light> directionalLight;
    engine::Color directionalLightColor;
};
