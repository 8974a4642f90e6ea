/*
 * Describes a light's fields to content and picks the one light that serves a camera.
 */
#include "engine/render/Light.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color).Field("lighting", &Light::lighting);
}

const Light* Light::For(const Camera& camera) {
    const auto distance = [&](const Light* light) {
        return LengthSquared(light->GetTransform().Position() - camera.GetTransform().Position());
    };
    const Light* nearest = nullptr;
    // The strict comparison keeps the first found of two equally near lights. Squared distances
    // give the same order without a root.
    for (const Light* light : FindAll<Light>())
        if (light->IsEnabled() && camera.Layers().Has(light->GetObject().Layer()) &&
            (!nearest || distance(light) < distance(nearest)))
            nearest = light;
    return nearest;
}

} // namespace engine
