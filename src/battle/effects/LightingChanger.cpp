/*
 * Copies authored values into the current lighting each time the object is enabled. OnEnable deals
 * with sky, ambient light, fog and sun in turn, and its two helpers write only the values that
 * belong to the chosen mode. Nothing is saved or put back on disable, so the settings last until
 * something else writes them. Of several such objects, the one enabled last wins wherever they set
 * the same part.
 */
#include "battle/effects/LightingChanger.h"

using namespace engine;

void LightingChanger::Describe(TypeBuilder<LightingChanger>& type) {
    type.Field("useSkyboxSettings", &LightingChanger::useSkyboxSettings)
        .Field("skyboxMaterial", &LightingChanger::skyboxMaterial)
        .Field("useEnvironmentSettings", &LightingChanger::useEnvironmentSettings)
        .Field("ambientLightColor", &LightingChanger::ambientLightColor)
        .Field("ambientSkyColor", &LightingChanger::ambientSkyColor)
        .Field("ambientEquatorColor", &LightingChanger::ambientEquatorColor)
        .Field("ambientGroundColor", &LightingChanger::ambientGroundColor)
        .Field("ambientMode", &LightingChanger::ambientMode)
        .Field("useFog", &LightingChanger::useFog)
        .Field("fogColor", &LightingChanger::fogColor)
        .Field("fogStartDistance", &LightingChanger::fogStartDistance)
        .Field("fogEndDistance", &LightingChanger::fogEndDistance)
        .Field("fogMode", &LightingChanger::fogMode)
        .Field("fogDensity", &LightingChanger::fogDensity)
        .Field("useLightSettings", &LightingChanger::useLightSettings)
        .Field("directionalLight", &LightingChanger::directionalLight)
        .Field("directionalLightColor", &LightingChanger::directionalLightColor);
}

void LightingChanger::OnEnable() {
    Lighting& lighting = Lighting::Current();
    if (useSkyboxSettings)
        lighting.sky = skyboxMaterial;
    if (useEnvironmentSettings)
        ApplyAmbient(lighting);
    // Written whatever `useFog` says, so that fog left by an earlier changer does not linger.
    lighting.fog = useFog;
    if (useFog)
        ApplyFog(lighting);
    // With this switch on, `directionalLight` must be assigned; with it off, the field may stay
    // empty.
    if (useLightSettings)
        directionalLight->SetColor(directionalLightColor);
}

void LightingChanger::ApplyAmbient(Lighting& lighting) const {
    lighting.ambientMode = ambientMode;
    // Trilight takes three colours and Flat takes one. Any other mode, such as the default Skybox,
    // changes the mode alone and leaves the colours that were there.
    if (ambientMode == AmbientMode::Trilight) {
        lighting.ambientSky = ambientSkyColor;
        lighting.ambientEquator = ambientEquatorColor;
        lighting.ambientGround = ambientGroundColor;
    } else if (ambientMode == AmbientMode::Flat) {
        lighting.ambientLight = ambientLightColor;
    }
}

void LightingChanger::ApplyFog(Lighting& lighting) const {
    lighting.fogMode = fogMode;
    lighting.fogColor = fogColor;
    // Linear fog is set by two distances, the other modes by a density. The values of the kind not
    // chosen keep what they had.
    if (fogMode == FogMode::Linear) {
        lighting.fogStart = fogStartDistance;
        lighting.fogEnd = fogEndDistance;
    } else {
        lighting.fogDensity = fogDensity;
    }
}
