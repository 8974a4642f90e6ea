/*
 * Reads gravity and the table of which layers meet. OnLoaded turns the named rows into one mask
 * per layer number, which MetBy hands out. CheckWritten relies on those masks and on the written
 * node to demand a complete, symmetric table.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Project.h"

#include <fmt/format.h>

namespace engine {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Required("gravity", &PhysicsSettings::gravity).Required("meets", &PhysicsSettings::meets);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : meets) {
        const int layer = LayerNamed(name);
        // A negative number must stop here, since the next line uses it as an array index.
        if (layer < 0)
            throw std::invalid_argument("unknown layer '" + name + "'");
        table[layer].bits |= others.bits;
    }
}

void PhysicsSettings::CheckWritten(const Node& fields) const {
    // Each pair is written under both of its layers, so that a line dropped or a name left out shows.
    const Node written = fields["meets"];
    const std::vector<std::string>& layers = Project::Current().layers;
    for (const std::string& layer : layers)
        if (!written[layer])
            written.Fail(fmt::format("meets has no row for the layer '{}'; one that meets nothing is written '{}: []'",
                                     layer, layer));
    // Both orders of a pair are tried, so a one-sided entry is caught whichever row holds it.
    for (int layer = 0; layer < std::ssize(layers); ++layer)
        for (int other = 0; other < std::ssize(layers); ++other)
            if (table[layer].Has(other) && !table[other].Has(layer))
                written[layers[layer]].Fail(fmt::format("'{}' meets '{}', but the row of '{}' does not list '{}'",
                                                        layers[layer], layers[other], layers[other], layers[layer]));
}

} // namespace engine
