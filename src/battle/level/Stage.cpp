/*
 * Checks the layout of a stage's platforms when the component is validated, and wires them up at
 * Setup. OnValidate rejects a platform out of line or out of step. Setup trusts the same list
 * order for the waypoints and for the link from each platform to the next. It also keeps the
 * chosen level's spawn budget for later readers.
 */
#include "battle/level/Stage.h"

#include "battle/level/ChosenLevelConfig.h"
#include "battle/level/Platform.h"
#include "battle/level/Waypoint.h"
#include "core/config/LevelConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace {
constexpr float PlaceTolerance = 0.01f;
} // namespace

void Stage::Describe(TypeBuilder<Stage>& type) {
    type.Field("endPlatformAnimator", &Stage::endPlatformAnimator)
        .Field("playerSpawnPoint", &Stage::playerSpawnPoint)
        .Field("platformsParent", &Stage::platformsParent)
        .Field("platforms", &Stage::platforms);
}

void Stage::OnValidate() {
    if (endPlatformAnimator)
        endPlatformAnimator->RequireState("Ascend");
    // Platforms stand evenly along z, a bridge's length apart, so one out of its place leaves the hero a fall.
    for (std::size_t i = 1; i < platforms.size(); ++i) {
        const Vec3 first = platforms[0]->GetTransform().Position();
        // The first gap sets the step for all: platforms at z 0, 20 and 40.005 pass, while a third
        // at 40.02 throws. Index 1 exists here, since the loop body runs only with two platforms
        // or more.
        const float spacing = platforms[1]->GetTransform().Position().z - first.z;
        const Vec3 from = platforms[i - 1]->GetTransform().Position(), to = platforms[i]->GetTransform().Position();
        // The negated comparison also turns away a NaN position.
        if (std::abs(to.x - first.x) > PlaceTolerance || !(to.z - from.z > 0) ||
            std::abs(to.z - from.z - spacing) > PlaceTolerance)
            throw std::invalid_argument(fmt::format(
                "'{}' stands at x {}, z {}, and follows '{}' at x {}, z {}: the platforms stand one after another "
                "along z, each as far beyond the one before it as the second is beyond the first ({})",
                platforms[i]->GetObject().Name(), to.x, to.z, platforms[i - 1]->GetObject().Name(), from.x, from.z,
                spacing));
    }
}

// Call it once, as it appends to the waypoints.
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
