/*
 * Answers questions about the walkable mesh by asking the current NavWorld, which first rebuilds a
 * stale one.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavWorld.h"

#include <span>

namespace engine {

int NavMesh::AreaFromName(std::string_view name) {
    return name == "Walkable" ? 0 : -1;
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance, std::uint32_t areaMask) {
    return areaMask & WalkableFlag ? NavWorld::Current().NearestPoint(point, maxDistance) : std::nullopt;
}

NavMesh::Triangulation NavMesh::Triangulate() {
    Triangulation result;
    const dtNavMesh* mesh = NavWorld::Current().Mesh();
    if (!mesh)
        return result;
    // BuildNavMesh gives the mesh all its data at once, as a single tile.
    const dtMeshTile& tile = *mesh->getTile(0);
    for (int i = 0; i < tile.header->vertCount; ++i)
        result.vertices.emplace_back(tile.verts[3 * i], tile.verts[3 * i + 1], tile.verts[3 * i + 2]);
    // Each polygon becomes a fan about its first corner: five corners give the triangles 0 1 2, 0
    // 2 3 and 0 3 4.
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount))
        for (int corner = 2; corner < polygon.vertCount; ++corner)
            result.indices.insert(result.indices.end(),
                                  {polygon.verts[0], polygon.verts[corner - 1], polygon.verts[corner]});
    return result;
}

} // namespace engine
