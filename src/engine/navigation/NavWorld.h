#pragma once

#include "engine/base/Ref.h"
#include "engine/navigation/MeshBuilder.h"
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourCrowd.h>

namespace engine {

class Collider;
class NavAgent;
class WalkableFloor;

/// Keeps the mesh true to the floors, and walks the agents as a crowd. Private to this folder.
class NavWorld {
public:
    static NavWorld& Current();

    void AddFloor(const WalkableFloor& owner, Collider& collider);
    void RemoveFloor(const WalkableFloor& owner);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    /// Puts the agent on the mesh where its object stands, if it is not on it and the mesh is close by.
    bool Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    void Update();

    std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance);
    /// Null when there is nowhere to walk.
    const dtNavMesh* Mesh();

private:
    struct Floor {
        const WalkableFloor* owner = nullptr;
        Ref<Collider> collider; ///< It may be destroyed before its owner.
        Volume seen;            ///< In the last frame.
        Volume built;           ///< When the mesh was made.
    };
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    void WatchFloors();
    void Rebuild();
    void MakeCrowd();
    std::optional<Spot> Nearest(const Vec3& point, float maxDistance);
    void Steer(NavAgent& agent);
    void Follow(NavAgent& agent) const;

    std::vector<Floor> floors;
    std::vector<const WalkableFloor*> leftOut; ///< Floors that the mesh does not reach, told of once.
    std::vector<NavAgent*> agents;
    bool stale = false;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtCrowd> crowd; ///< Exists with the mesh.
};

} // namespace engine
