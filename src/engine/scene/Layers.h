#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Node;
struct ReadContext;

constexpr int MaxLayers = 32;

/// The number of a layer listed in project.yaml; -1 when it has none of that name.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes a list of names, one name, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
    void Read(const Node& node, const ReadContext& context);
};

} // namespace engine
