#pragma once

#include "bench/Load.h"
#include "engine/math/Random.h"

#include <recastnavigation/DetourCrowd.h>

#include <memory>

/// A crowded battle as Detour alone sees it: agents that walk to the middle, steering as the game's do. One that
/// comes near it starts again elsewhere, as a fallen enemy is replaced.
class BareAgents {
public:
    explicit BareAgents(const Load& load);

    void Update(float seconds);
    const float* Position(int index) { return crowd.getAgent(index)->npos; }

private:
    void AddAgent();

    Load load;
    engine::Generator whim{1};
    std::unique_ptr<dtNavMesh> mesh;
    dtCrowd crowd;
};
