#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Where agents can walk: the tops of the WalkableFloors, less the solid colliders without a body that stand on them.
/// It is built at the first question after a floor has come, gone, or come to rest in a new place.
namespace NavMesh {
constexpr std::uint32_t AllAreas = ~0u;

struct Triangulation {
    std::vector<Vec3> vertices;
    std::vector<int> indices; ///< Three to a triangle.
};

/// The number of an area's bit in a mask, or -1. Floors are of the area "Walkable".
int AreaFromName(std::string_view name);
/// The point of the mesh nearest to `point`, if one lies within `maxDistance`.
std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance, std::uint32_t areaMask = AllAreas);
Triangulation Triangulate();
} // namespace NavMesh

} // namespace engine
