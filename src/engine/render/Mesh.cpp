/*
 * Turns separate arrays into one vertex list. SetTriangles checks and builds everything first and
 * hands it over last, so bad input throws and leaves the old triangles and version in place.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Mesh::SetTriangles(std::span<const Vec3> positions, std::span<const Color> colors, std::span<const Vec2> uvs,
                        std::span<const int> indices) {
    const std::size_t count = positions.size();
    const auto isOutside = [count](int index) { return index < 0 || static_cast<std::size_t>(index) >= count; };
    if ((!colors.empty() && colors.size() != count) || (!uvs.empty() && uvs.size() != count) ||
        indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside))
        throw std::invalid_argument("The arrays of a mesh do not fit together");

    MeshData built;
    for (std::size_t i = 0; i < count; ++i)
        built.vertices.push_back({.position = positions[i],
                                  .color = colors.empty() ? Color() : colors[i],
                                  .uv = uvs.empty() ? Vec2() : uvs[i]});
    built.indices.assign(indices.begin(), indices.end());
    // Both ends lie at the last index, so every triangle is solid and the ranges for the outline
    // and the see-through triangles are empty.
    built.solidEnd = built.outlineEnd = indices.size();
    built.bounds = Bounds::Around(built.vertices);
    SetData(std::move(built));
}

void Mesh::SetData(MeshData newData) {
    data = std::move(newData);
    // Raised even when the new data equals the old.
    ++version;
}

} // namespace engine
