#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace engine {
class NavAgent;
}

/// Random points on the navigation mesh. `safeCount` is the number of tries; a search that fails gives the zero vector.
namespace KestroLibrary::Navigation {

constexpr std::string_view DefaultArea = "Walkable";
constexpr int DefaultTries = 30;

/// Whether the area has a point within the agent's radius of where it stands.
bool IsOnValidPosition(const engine::NavAgent& agent, std::string_view areaName = DefaultArea);

/// Anywhere on the mesh. It measures the whole mesh first, so it is not for every frame.
bool TryGetValidPointInNavMesh(engine::Vec3& position, std::string_view areaName = DefaultArea,
                               int safeCount = DefaultTries);
engine::Vec3 GetValidPointInNavMesh(std::string_view areaName = DefaultArea, int safeCount = DefaultTries);

/// The mesh's nearest point to a random one within `dist` of `origin`.
bool TryGetRandomReachablePointInRadius(const engine::Vec3& origin, float dist, engine::Vec3& position,
                                        std::string_view areaName = DefaultArea, int safeCount = DefaultTries);
engine::Vec3 GetRandomReachablePointInRadius(const engine::Vec3& origin, float dist,
                                             std::string_view areaName = DefaultArea, int safeCount = DefaultTries);

} // namespace KestroLibrary::Navigation
