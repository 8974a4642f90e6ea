#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that is seen while it is enabled. It needs no callbacks: each frame finds it.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The one it is drawn with: its own copy if it has made one. Never change a shared material.
    Material& SharedMaterial() const;
    /// Drops its own copy.
    void SetSharedMaterial(Ref<Material> shared);
    /// A copy of the shared material that it alone uses, made at the first call.
    Material& OwnMaterial();

    /// Multiplies its colours. An alpha below 1 fades it.
    const Color& Tint() const { return tint; }
    void SetTint(const Color& color) { tint = color; }
    /// 1 is all white.
    void SetFlash(float amount) { flash = amount; }

    /// Encloses all it draws but its shadow; it is skipped when a camera does not see this box.
    virtual Bounds WorldBounds() const = 0;
    /// Hands in what it draws, once for each camera that sees it. Must not change the scene.
    virtual void Submit(DrawList& list) const = 0;
    /// Hands in its shadow, if it has one.
    void SubmitShadow(DrawList& list) const;

protected:
    /// Its tint and flash, at `localToWorld`.
    Instance InstanceAt(const Mat4& localToWorld) const { return {localToWorld, tint, flash}; }

private:
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    Color tint;
    float flash = 0;
    float shadow = 0; ///< Radius of its blob shadow at y = 0, which scales with the object; 0 for none.
};

} // namespace engine
