#include "engine/physics/PhysicsSettings.h"

namespace engine {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Required("gravity", &PhysicsSettings::gravity).Field("meets", &PhysicsSettings::meets);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : meets) {
        const int layer = LayerNamed(name);
        if (layer < 0)
            throw std::invalid_argument("unknown layer '" + name + "'");
        table[layer].bits |= others.bits;
        for (int other = 0; other < MaxLayers; ++other)
            if (others.Has(other))
                table[other].bits |= LayerMask::Only(layer).bits;
    }
}

} // namespace engine
