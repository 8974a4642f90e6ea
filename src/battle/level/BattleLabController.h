#pragma once

#include "battle/actors/EnemyType.h"
#include "battle/level/Environment.h"

#include <map>

namespace KestroLibrary {
class ScreenJoystick;
}

class BattleLabGenerator;
class HeroData;
class LevelConfig;
class Platform;
class Player;
class Stage;
class Waypoint;

/// Runs the scene's one battle: chooses the stage, puts the hero on it, leads it from waypoint to waypoint through
/// the doors, and plays the victory at the last one.
class BattleLabController final : public Torvane::Environment {
public:
    static inline engine::Ref<BattleLabController> Instance;

    static void Describe(engine::TypeBuilder<BattleLabController>& type);

    /// Hides the joystick and waits for a hero and the call to battle.
    void Init();
    void EndLevel(bool isWin);

    /// An active door is closed. There may be none.
    static void ToggleDoor(engine::Ref<engine::SceneObject> door, bool state);
    static void ToggleWaypoint(const Waypoint& waypoint, bool state);

    engine::Ref<KestroLibrary::ScreenJoystick> Joystick() const { return joystick; }
    engine::Ref<Player> GetPlayer() const { return player; }
    engine::Ref<Stage> GetStage() const { return stage; }
    engine::Ref<engine::SceneObject> GreenArrow() const { return greenArrow; }
    /// None until the player first touches the screen.
    engine::Ref<Waypoint> CurrentWaypoint() const { return currentWaypoint; }
    void SetCurrentWaypoint(engine::Ref<Waypoint> waypoint) { currentWaypoint = waypoint; }
    engine::Ref<Waypoint> PreviousWaypoint() const { return previousWaypoint; }
    void SetPreviousWaypoint(engine::Ref<Waypoint> waypoint) { previousWaypoint = waypoint; }
    /// The platform that the hero is on or walks to.
    engine::Ref<Platform> CurrentPlatform() const { return currentPlatform; }
    void SetCurrentPlatform(engine::Ref<Platform> platform) { currentPlatform = platform; }

private:
    void OnCreate() override;
    void OnFrame() override;

    // Setting up.
    void Subscribe();
    void OnTransitionToBattle(bool invasion);
    engine::Routine SetUpGame();
    Stage& SpawnStage();
    void SelectLabAndStageLevel(int& battle, int& level);
    Player& SpawnPlayerHero(const engine::Transform& location) const;
    void SetupStageChests() const;
    engine::Routine SetupBattleCamera();
    void SetupWaypoints();
    void OfferFirstChest();

    // The walk.
    void OnWayPointReached(const engine::Collider& other);
    void PassDoors();
    Waypoint& GetNextWaypoint();
    Platform& GetNextPlatform();
    bool IsAtLastWaypoint() const;
    bool IsWayOpen() const;
    void OnEnemyDeath(Enemy& enemy);
    void OnSpawnClear() const;

    // The end.
    void ShowLevelEndAd();
    void OnInterstitialDone() const;
    void OnGameEnd(bool isWin);
    engine::Routine RotatePlayerTowardsCamera() const;
    engine::Routine EndLevelCamRoutine() const;

    engine::Ref<engine::SceneObject> greenArrowPrefab;
    engine::Ref<KestroLibrary::ScreenJoystick> joystick;
    engine::Ref<engine::SceneObject> battleMusic;
    engine::Ref<engine::SceneObject> victoryMusic;
    bool randomLevel = false; ///< Generates the stages in place of the authored ones.

    engine::Ref<BattleLabGenerator> battleLabGenerator;
    engine::Ref<LevelConfig> levelConfig;
    engine::Ref<Stage> stage;
    engine::Ref<Stage> invasionStage;
    engine::Ref<Player> player;
    engine::Ref<HeroData> createdHero;
    engine::Ref<engine::SceneObject> greenArrow;
    engine::Ref<Waypoint> currentWaypoint;
    engine::Ref<Waypoint> previousWaypoint;
    engine::Ref<Platform> currentPlatform;
    std::map<EnemyType, int> enemyDeathCount;
    bool isInvasion = false;
    int currentLvl = 0;
    int waypointsPassed = -1; ///< Index of the current waypoint.
    int platformNum = 0;      ///< Index of the current platform.
};
