#include "engine/navigation/MeshBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.1f;
constexpr float StepHeight = 0.4f;
constexpr int HeightCells = static_cast<int>(WalkerHeight / CellHeight);
constexpr int StepCells = static_cast<int>(StepHeight / CellHeight);
constexpr int RadiusCells = static_cast<int>(WalkerRadius / CellSize);
constexpr int MinRegionCells = 8;
constexpr float MaxOutlineError = 1.3f; ///< In cells.

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the navigation mesh could not be built");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    return {made, release};
}

/// The corners of a box's upper face, in order round it.
std::array<Vec3, 4> TopOf(const Volume& box) {
    std::array<Vec3, 4> corners{{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}};
    for (Vec3& corner : corners)
        corner = box.center + box.rotation * (corner * box.extents);
    return corners;
}

/// The corners of the field that the floors are laid in.
std::pair<Vec3, Vec3> FieldAround(const std::vector<Volume>& floors) {
    Bounds bounds = floors.front().GetBounds();
    for (const Volume& floor : floors)
        bounds.Enclose(floor.GetBounds());
    // Recast rounds heights up to a cell. With round heights in the middle of a cell, and the mesh lowered by half a
    // cell afterwards, a floor at such a height comes out exactly.
    return {glm::floor(bounds.Min()) - Vec3(1, CellHeight / 2, 1), bounds.Max() + 1.0f};
}

bool Fits(const std::pair<Vec3, Vec3>& field) {
    const auto& [min, max] = field;
    return (max.x - min.x) * (max.z - min.z) <= MaxGround;
}

void LayFloors(rcContext& context, const std::vector<Volume>& floors, rcHeightfield& field) {
    const auto [min, max] = FieldAround(floors);
    if (!Fits({min, max}))
        throw std::logic_error("the walkable floors spread too far for a navigation mesh");
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, CellSize, &width, &depth);
    Check(rcCreateHeightfield(&context, field, width, depth, &min.x, &max.x, CellSize, CellHeight));

    for (const Volume& floor : floors) {
        const std::array<Vec3, 4> top = TopOf(floor);
        for (const int corner : {1, 2})
            Check(rcRasterizeTriangle(&context, &top[0].x, &top[corner].x, &top[corner + 1].x, RC_WALKABLE_AREA, field,
                                      StepCells));
    }
}

void CutOut(rcContext& context, const Volume& obstacle, rcCompactHeightfield& field) {
    // Floors between these heights are blocked: a walker there neither passes under it nor steps onto it.
    const Bounds bounds = obstacle.GetBounds();
    const float low = bounds.Min().y - WalkerHeight, high = bounds.Max().y - StepHeight;
    if (obstacle.isBox) {
        // A wall thinner than a cell could slip between the cells' centres.
        Volume box = obstacle;
        box.extents = glm::max(box.extents, Vec3(CellSize));
        rcMarkConvexPolyArea(&context, &TopOf(box)[0].x, 4, low, high, RC_NULL_AREA, field);
    } else {
        const Vec3 foot(bounds.center.x, low, bounds.center.z);
        rcMarkCylinderArea(&context, &foot.x, std::max(obstacle.radius, CellSize), high - low, RC_NULL_AREA, field);
    }
}

std::unique_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons) {
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = WalkerHeight;
    params.walkableRadius = WalkerRadius;
    params.walkableClimb = StepHeight;
    params.cs = CellSize;
    params.ch = CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.bmin[1] -= CellHeight / 2;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    auto mesh = std::make_unique<dtNavMesh>();
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

std::vector<bool> CoveredFloors(const std::vector<Volume>& floors) {
    if (floors.empty() || Fits(FieldAround(floors)))
        return std::vector<bool>(floors.size(), true);
    // Less the margin that the field keeps round its floors.
    const float reach = std::sqrt(MaxGround) / 2 - 2;
    const auto coveredAbout = [&](const Vec3& middle) {
        std::vector<bool> covered;
        for (const Volume& floor : floors) {
            const Bounds bounds = floor.GetBounds();
            const Vec3 low = bounds.Min() - middle, high = bounds.Max() - middle;
            covered.push_back(low.x >= -reach && low.z >= -reach && high.x <= reach && high.z <= reach);
        }
        return covered;
    };
    // The square about the floor that has the most others round it; there are tens of floors at most.
    std::vector<bool> best(floors.size(), false);
    for (const Volume& floor : floors) {
        std::vector<bool> covered = coveredAbout(floor.GetBounds().center);
        if (std::ranges::count(covered, true) > std::ranges::count(best, true))
            best = std::move(covered);
    }
    return best;
}

std::unique_ptr<dtNavMesh> BuildNavMesh(const std::vector<Volume>& floors, const std::vector<Volume>& obstacles) {
    if (floors.empty())
        return nullptr;
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    LayFloors(context, floors, *field);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, HeightCells, StepCells, *field, *open));
    for (const Volume& obstacle : obstacles)
        CutOut(context, obstacle, *open);
    Check(rcErodeWalkableArea(&context, RadiusCells, *open));
    Check(rcBuildLayerRegions(&context, *open, 0, MinRegionCells));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, MaxOutlineError, 0, *outlines));
    if (outlines->nconts == 0)
        return nullptr;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return ToDetour(*polygons);
}

} // namespace engine
