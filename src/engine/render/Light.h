#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A sun that shines along its object's +z. A surface that faces it shows its colour times the light's.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);
    /// The enabled light nearest to the camera among those on its layers, or null. So each place has its own.
    static const Light* For(const Camera& camera);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    /// What goes with this light: its own lighting, or else the scene's.
    const Lighting& GetLighting() const { return lighting ? *lighting : Lighting::Current(); }

private:
    Color color;
    std::optional<Lighting> lighting;
};

} // namespace engine
