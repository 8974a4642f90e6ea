#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float ShadowStrength = 0.42f;
constexpr float ShadowSpread = 1.15f; ///< Makes up for its soft edge.
constexpr float ShadowLift = 0.05f;   ///< Above the floor, and above what is painted on it.
constexpr float ShadowReach = 12;     ///< It is gone when the object is this far above the floor.
constexpr float ShadowSink = 1;       ///< Or this far below it.
} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::material)
        .Field("tint", &Renderer::tint)
        .Field("flash", &Renderer::flash)
        .Field("shadow", &Renderer::shadow);
}

Material& Renderer::SharedMaterial() const {
    if (ownMaterial)
        return *ownMaterial;
    return material ? *material : Material::Default();
}

void Renderer::SetSharedMaterial(Ref<Material> shared) {
    if (ownMaterial && shared == ownMaterial.get())
        return;
    material = shared;
    ownMaterial.reset();
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial)
        ownMaterial = SharedMaterial().Clone();
    return *ownMaterial;
}

void Renderer::SubmitShadow(DrawList& list) const {
    if (shadow <= 0)
        return;
    const Vec3 position = GetTransform().Position();
    const float height = position.y;
    const float nearness = Clamp01(height > 0 ? 1 - height / ShadowReach : 1 + height / ShadowSink);
    const float radius = shadow * ShadowSpread * std::abs(GetTransform().WorldScale().x) * Lerp(0.5f, 1.0f, nearness);
    const float strength = ShadowStrength * nearness * Clamp01(tint.a);
    if (strength > 0)
        list.AddShadow({position.x, ShadowLift, position.z}, radius, strength);
}

} // namespace engine
