/*
 * Finds random points on the navigation mesh by drawing candidates and snapping each to the
 * nearest mesh point. The searches differ only in what they draw, a point in the box around the
 * mesh or one in a ball around an origin, and share Search for the tries and the result. The
 * variants that return a vector drop the success flag, so a zero vector from them can be a failure
 * or a real point.
 */
#include "library/Navigation.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"
#include "library/BoundsExt.h"

using namespace engine;

namespace KestroLibrary::Navigation {
namespace {

// How far from a drawn point the mesh may lie and still give a hit.
constexpr float SampleRadius = 10;

std::uint32_t AreaMask(std::string_view areaName) {
    // The mask keeps the shift between 0 and 31, where shifting a 32-bit value is defined; an
    // index of -1 would select bit 31.
    return 1u << (NavMesh::AreaFromName(areaName) & 31);
}

Bounds GetNavMeshBounds() {
    const std::vector<Vec3> vertices = NavMesh::Triangulate().vertices;
    // Grows from a vertex, because a box begun at the origin would take in space far from a mesh
    // that lies elsewhere.
    Bounds box{vertices.empty() ? Vec3(0) : vertices.front()};
    for (const Vec3& vertex : vertices)
        box.Enclose({vertex});
    return box;
}

/// A search that fails takes one sample more than `tries`, and does not use it.
bool Search(const std::function<Vec3()>& draw, std::string_view areaName, int tries, Vec3& position) {
    const std::uint32_t mask = AreaMask(areaName);
    for (;; --tries) {
        const std::optional<Vec3> nearest = NavMesh::NearestPoint(draw(), SampleRadius, mask);
        // Tested after the sample: with 2 tries the first two samples may succeed, and the third
        // fails even on a hit.
        if (tries <= 0) {
            position = Vec3(0);
            return false;
        }
        if (nearest) {
            position = *nearest;
            return true;
        }
    }
}

} // namespace

bool IsOnValidPosition(const NavAgent& agent, std::string_view areaName) {
    return NavMesh::NearestPoint(agent.GetTransform().Position(), agent.Radius(), AreaMask(areaName)).has_value();
}

bool TryGetValidPointInNavMesh(Vec3& position, std::string_view areaName, int safeCount) {
    // Measured once, outside the lambda, so that all tries share one triangulation.
    const Bounds box = GetNavMeshBounds();
    return Search([&] { return BoundsExt::GetRandomPointInside(box); }, areaName, safeCount, position);
}

Vec3 GetValidPointInNavMesh(std::string_view areaName, int safeCount) {
    Vec3 position;
    TryGetValidPointInNavMesh(position, areaName, safeCount);
    return position;
}

bool TryGetRandomReachablePointInRadius(const Vec3& origin, float dist, Vec3& position, std::string_view areaName,
                                        int safeCount) {
    // Snapping can carry the point beyond dist, by up to SampleRadius: a dist of 5 allows 15 from
    // the origin.
    return Search([&] { return origin + Random::InsideUnitSphere() * dist; }, areaName, safeCount, position);
}

Vec3 GetRandomReachablePointInRadius(const Vec3& origin, float dist, std::string_view areaName, int safeCount) {
    Vec3 position;
    TryGetRandomReachablePointInRadius(origin, dist, position, areaName, safeCount);
    return position;
}

} // namespace KestroLibrary::Navigation
