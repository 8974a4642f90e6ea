#pragma once

#include <recastnavigation/DetourCrowd.h>

/// How agents steer round one another. Private to this folder, and to the benchmark that runs Detour alone.
namespace engine {

void InitCrowd(dtCrowd& crowd, int capacity, dtNavMesh& mesh);
/// For an agent that stands still until it is given a speed.
dtCrowdAgentParams CrowdParams(float radius, float acceleration);

} // namespace engine
