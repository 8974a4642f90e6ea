#include "battle/level/Stage.h"

#include "battle/level/ChosenLevelConfig.h"
#include "battle/level/Platform.h"
#include "battle/level/Waypoint.h"
#include "core/config/LevelConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

using namespace engine;

void Stage::Describe(TypeBuilder<Stage>& type) {
    type.Field("endPlatformAnimator", &Stage::endPlatformAnimator)
        .Field("playerSpawnPoint", &Stage::playerSpawnPoint)
        .Field("platformsParent", &Stage::platformsParent)
        .Field("platforms", &Stage::platforms);
}

void Stage::Setup() {
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        for (const Ref<Waypoint>& waypoint : {platforms[i]->InWaypoint(), platforms[i]->OutWaypoint()})
            if (waypoint && waypoint->GetObject().IsActiveSelf())
                waypoints.push_back(waypoint);
        if (i + 1 < platforms.size())
            platforms[i]->SetNextPlatform(platforms[i + 1]);
    }
    spawnEnemyCostBalance = ChosenLevelConfig().GetSpawnCostBalance();
}
