#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"

#include <array>

namespace engine {

/// What content/physics.yaml says.
class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);

    const Vec3& Gravity() const { return gravity; }
    /// The layers whose colliders block or notice those of `layer`.
    LayerMask MetBy(int layer) const { return table[static_cast<std::size_t>(layer)]; }

private:
    void OnLoaded() override;
    void CheckWritten(const Node& fields) const override;

    Vec3 gravity{0};
    NamedList<LayerMask> meets;
    std::array<LayerMask, MaxLayers> table;
};

} // namespace engine
