#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class Platform;
class Waypoint;

/// A battle level: platforms in walking order, from a spawn point to an end platform that rises.
class Stage final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Stage>& type);

    /// Lists the active waypoints in walking order, and links each platform to the next.
    void Setup();

    engine::Ref<engine::Animator> EndPlatformAnimator() const { return endPlatformAnimator; }
    void SetEndPlatformAnimator(engine::Ref<engine::Animator> animator) { endPlatformAnimator = animator; }
    engine::Ref<engine::Transform> PlayerSpawnPoint() const { return playerSpawnPoint; }
    void SetPlayerSpawnPoint(engine::Ref<engine::Transform> point) { playerSpawnPoint = point; }
    engine::Ref<engine::Transform> PlatformsParent() const { return platformsParent; }
    const std::vector<engine::Ref<Platform>>& Platforms() const { return platforms; }
    void AddPlatform(engine::Ref<Platform> platform) { platforms.push_back(platform); }
    const std::vector<engine::Ref<Waypoint>>& Waypoints() const { return waypoints; }
    int SpawnEnemyCostBalance() const { return spawnEnemyCostBalance; }

private:
    void OnValidate() override;

    engine::Ref<engine::Animator> endPlatformAnimator; ///< Has a state "Ascend"; the hero rides its first child.
    engine::Ref<engine::Transform> playerSpawnPoint;
    engine::Ref<engine::Transform> platformsParent; ///< For generated platforms.
    std::vector<engine::Ref<Platform>> platforms;

    std::vector<engine::Ref<Waypoint>> waypoints;
    int spawnEnemyCostBalance = 0;
};
