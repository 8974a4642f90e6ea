/*
 * Fills a flat square nav mesh with Detour crowd agents that walk towards the origin, and replaces
 * each one that arrives. The mesh has to exist before the crowd is set up on it, and the crowd
 * before its agents are added. Update steps the crowd first and then looks for arrivals.
 */
#include "bench/BareAgents.h"

#include "engine/navigation/CrowdTuning.h"
#include "engine/navigation/MeshBuilder.h"

using namespace engine;

namespace {

constexpr float Radius = 0.85f;
constexpr float Speed = 3.2f;
constexpr float Acceleration = 30;
constexpr float ArrivalDistance = 3;

} // namespace

BareAgents::BareAgents(const Load& load)
    : load(load),
      mesh(BuildNavMesh({{.center = {0, -0.5f, 0}, .extents = Vec3(load.side, 1, load.side) / 2.0f, .isBox = true}},
                        {})) {
    InitCrowd(crowd, load.enemies, *mesh);
    for (int i = 0; i < load.enemies; ++i)
        AddAgent();
}

void BareAgents::AddAgent() {
    const float reach = load.side / 2 - 2;
    const Vec3 place{whim.Range(-reach, reach), 0, whim.Range(-reach, reach)};
    dtCrowdAgentParams params = CrowdParams(Radius, Acceleration);
    params.maxSpeed = Speed;

    Vec3 goal(0);
    dtPolyRef polygon = 0;
    crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryHalfExtents(), crowd.getFilter(0), &polygon,
                                             nullptr);
    crowd.requestMoveTarget(crowd.addAgent(&place.x, &params), polygon, &goal.x);
}

void BareAgents::Update(float seconds) {
    crowd.update(seconds, nullptr);
    for (int i = 0; i < load.enemies; ++i) {
        // Detour puts a new agent in the first free slot, here the one just emptied, so the
        // indices 0 to enemies - 1 stay in use for Position.
        if (std::hypot(Position(i)[0], Position(i)[2]) < ArrivalDistance) {
            crowd.removeAgent(i);
            AddAgent();
        }
    }
}
