#pragma once

#include "battle/level/Direction.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

class Enemy;
class PlatformEncounterHandler;
class Spawner;
class Waypoint;

/// One arena of a stage. Its way out opens once its waves are fought off or its targeted enemies are gone.
class Platform final : public engine::Component {
public:
    /// One side of a platform that the generator may turn into a way in or out.
    class OrientedPassage {
    public:
        static void Describe(engine::TypeBuilder<OrientedPassage>& type);

        Direction GetDirection() const { return direction; }
        engine::Ref<engine::SceneObject> Wall() const { return wall; }
        engine::Ref<engine::SceneObject> Bridge() const { return bridge; }
        engine::Ref<engine::Transform> WaypointPos() const { return waypointPos; }

    private:
        Direction direction = Direction::North;
        engine::Ref<engine::SceneObject> wall;
        engine::Ref<engine::SceneObject> bridge;
        engine::Ref<engine::Transform> waypointPos;
    };

    static void Describe(engine::TypeBuilder<Platform>& type);

    /// Starts a wave. The stage's own events start the first; the later ones follow by themselves.
    void SpawnAllSpawners();
    bool AreEnemySpawnersCleared() const;
    /// Moves the doors, waypoints and bridge to the sides of entry and exit.
    void ApplyOrientation();

    const std::vector<engine::Ref<Spawner>>& EnemySpawners() const { return enemySpawners; }
    const std::vector<engine::Ref<Enemy>>& TargetedEnemiesForExit() const { return targetedEnemiesForExit; }
    const std::vector<OrientedPassage>& OrientedPassages() const { return orientedPassages; }
    int NumberOfWaves() const { return numberOfWaves; }
    int WavesCleared() const { return wavesCleared; }
    engine::Ref<Waypoint> InWaypoint() const { return inWaypoint; }
    void SetInWaypoint(engine::Ref<Waypoint> waypoint) { inWaypoint = waypoint; }
    engine::Ref<Waypoint> OutWaypoint() const { return outWaypoint; }
    void SetOutWaypoint(engine::Ref<Waypoint> waypoint) { outWaypoint = waypoint; }
    engine::Ref<engine::SceneObject> Entrance() const { return entrance; }
    engine::Ref<engine::SceneObject> Exit() const { return exit; }
    engine::Ref<engine::SceneObject> Chest() const { return chest; }
    Direction EntranceDirection() const { return entranceDirection; }
    void SetEntranceDirection(Direction direction) { entranceDirection = direction; }
    Direction ExitDirection() const { return exitDirection; }
    void SetExitDirection(Direction direction) { exitDirection = direction; }
    engine::Ref<Platform> NextPlatform() const { return nextPlatform; }
    void SetNextPlatform(engine::Ref<Platform> platform) { nextPlatform = platform; }
    engine::Ref<Platform> PrevPlatform() const { return prevPlatform; }
    void SetPrevPlatform(engine::Ref<Platform> platform) { prevPlatform = platform; }

private:
    void OnStart() override;

    void OnSpawnEnemiesClear();
    void OnTargettedEnemyDeath(const Enemy& enemy);
    void OpenWayOut();
    const OrientedPassage& MakeDoor(Direction side, engine::Ref<Waypoint> waypoint) const;

    std::vector<engine::Ref<Spawner>> enemySpawners;
    int numberOfWaves = 1;
    float waveDelay = 1; ///< Seconds from a cleared wave to the next.
    bool bossPriority = false;
    engine::Ref<Waypoint> inWaypoint;
    engine::Ref<Waypoint> outWaypoint;
    engine::Ref<engine::SceneObject> entrance; ///< A door; active means closed.
    engine::Ref<engine::SceneObject> exit;
    engine::Ref<engine::SceneObject> chest;
    engine::Ref<PlatformEncounterHandler> encounterHandler;
    std::vector<engine::Ref<Enemy>> targetedEnemiesForExit;
    engine::Ref<engine::Material> matSolidWall;
    engine::Ref<engine::Material> matDoor;
    engine::Ref<engine::Transform> wallsGroup;
    engine::Ref<engine::Transform> bridgesGroup;
    std::vector<OrientedPassage> orientedPassages;
    Direction entranceDirection = Direction::North;
    Direction exitDirection = Direction::North;

    engine::Ref<engine::Collider> outWpCollider;
    engine::Ref<Platform> nextPlatform;
    engine::Ref<Platform> prevPlatform;
    int wavesCleared = 0;
    int enemySpawnCostBalance = 0; ///< The budget of each wave.
    int maxEnemiesSpawn = 0;
};
