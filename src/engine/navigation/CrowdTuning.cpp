#include "engine/navigation/CrowdTuning.h"

#include "engine/navigation/MeshBuilder.h"

namespace engine {
namespace {

constexpr float MaxAgentRadius = 1.5f;

} // namespace

void InitCrowd(dtCrowd& crowd, int capacity, dtNavMesh& mesh) {
    if (!crowd.init(capacity, MaxAgentRadius, &mesh))
        throw std::bad_alloc();

    // A coarse search for a way past the neighbours is good enough, and much cheaper than the default.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 0.6f;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

dtCrowdAgentParams CrowdParams(float radius, float acceleration) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = WalkerHeight;
    params.maxAcceleration = acceleration;
    params.collisionQueryRange = radius * 2 + MaxAgentRadius;
    params.pathOptimizationRange = 15;
    params.separationWeight = 3;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

} // namespace engine
