/*
 * Turns layer names into numbers and masks, a layer's number being its position in the current
 * project's list.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Project.h"

#include <algorithm>

namespace engine {

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Project::Current().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void LayerMask::Read(const Node& node, const ReadContext&) {
    if (node.IsScalar() && node.Text() == "all") {
        *this = All();
        return;
    }
    bits = 0;
    // Bits are or-ed together, so a repeated name changes nothing.
    for (const Node& name : node.OneOrMany())
        bits |= 1u << detail::ReadChoice(Project::Current().layers, name);
}

} // namespace engine
