/*
 * Takes a battle from the call to it through to victory or defeat, driven by game messages and by
 * the hero's contact with waypoints. Init has to run first, since it subscribes to the messages,
 * and HeroCreated has to arrive before TransitionToBattleLab, because SetUpGame builds the player
 * from createdHero. The walk then rests on two indices, waypointsPassed and platformNum, which
 * move forward together with currentWaypoint and currentPlatform. Reaching the last waypoint
 * publishes GameEnd, which comes back to this class and starts the closing scene.
 */
#include "battle/level/BattleLabController.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/control/CameraManager.h"
#include "battle/level/BattleLabGenerator.h"
#include "battle/level/ChosenLevelConfig.h"
#include "battle/level/Platform.h"
#include "battle/level/Stage.h"
#include "battle/level/Waypoint.h"
#include "battle/weapons/Projectile.h"
#include "battle/world/Pickup.h"
#include "core/GameManager.h"
#include "core/config/HeroData.h"
#include "core/config/LevelConfig.h"
#include "core/progress/Core.h"
#include "core/progress/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PositionConstraint.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "kits/AnalyticsKit.h"
#include "lab/headquarters/HeroHqController.h"
#include "library/ScreenJoystick.h"
#include "library/Vector.h"
#include "services/AdsManager.h"
#include "services/CustomEventTA.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using namespace GameSystem;
using namespace KestroLibrary;

namespace {
/// The saved index of the next stage in the current headquarters' list.
constexpr char CurrentLevelKey[] = "CurrentLevel";

constexpr float BattleFieldOfView = 40;
constexpr float CameraSettleSeconds = 0.5f;
constexpr float PullBackPerSpawner = 5;
constexpr float ArrowHeight = 3;
constexpr float VictoryTurnRate = 6;
constexpr float VictoryMoveStiffness = 4.5f;
constexpr float VictoryTurnStiffness = 3;

template <class List>
auto& At(const List& list, int index) {
    // A negative index becomes a huge unsigned one, so at() rejects it as it does an index past
    // the end.
    return list.at(static_cast<std::size_t>(index));
}

int StoredLevel() {
    // A negative saved value counts as the first stage.
    return std::max(Settings::GetInt(CurrentLevelKey), 0);
}

/// Of a stage's chests in walking order, the first stays, and then every other one from the fourth on.
bool KeepsChest(int position) {
    // Positions 0, 3, 5 and 7 stay, while 1, 2, 4 and 6 go.
    return position == 0 || (position >= 3 && position % 2 == 1);
}
} // namespace

void BattleLabController::Describe(TypeBuilder<BattleLabController>& type) {
    type.Required("greenArrowPrefab", &BattleLabController::greenArrowPrefab)
        .Required("joystick", &BattleLabController::joystick)
        .Field("battleMusic", &BattleLabController::battleMusic)
        .Field("victoryMusic", &BattleLabController::victoryMusic)
        .Field("randomLevel", &BattleLabController::randomLevel)
        .ClassField("Instance", Instance);
}

void BattleLabController::OnCreate() {
    Instance = this;
    battleLabGenerator = Get<BattleLabGenerator>();
}

void BattleLabController::Init() {
    currentLvl = StoredLevel();
    joystick->GetObject().Parent()->SetActive(false);
    Subscribe();
    greenArrow = Instantiate(*greenArrowPrefab);
    greenArrow->SetActive(false);
    enemyDeathCount = {{EnemyType::Regular, 0}, {EnemyType::Boss, 0}, {EnemyType::TargetDummy, 0}};
    activeEnemies.clear();
    levelConfig = ChosenLevelConfig();
}

void BattleLabController::Subscribe() {
    using namespace GameEvents;
    Receive<TransitionToBattleLab>().Subscribe(
        *this, [this](const TransitionToBattleLab& message) { OnTransitionToBattle(message.invasion); });
    // Kept until the transition, when SetUpGame takes the prefab and the hero's data from it.
    Receive<HeroCreated>().Subscribe(*this, [this](const HeroCreated& message) { createdHero = message.info; });
    Receive<EnemyDeath>().Subscribe(*this, [this](const EnemyDeath& message) { OnEnemyDeath(*message.enemy); });
    Receive<RegisterEnemy>().Subscribe(
        *this, [this](const RegisterEnemy& message) { activeEnemies.push_back(message.enemy); });
    Receive<GameEnd>().Subscribe(*this, [this](const GameEnd& message) { OnGameEnd(message.isWin); });
    Receive<SpawnEnemiesClear>().Subscribe(*this, [this] { OnSpawnClear(); });
    // The saved index counts within one headquarters' list, so an upgrade to another starts again
    // from its first stage.
    Receive<BattleLabUpgraded>().Subscribe(*this, [] { Settings::SetInt(CurrentLevelKey, 0); });
}

void BattleLabController::OnTransitionToBattle(bool invasion) {
    isInvasion = invasion;
    StartRoutine(SetUpGame());
}

// Runs over many frames. The stage stays hidden until SetupBattleCamera shows it, and the joystick
// comes on only after the camera has settled.
Routine BattleLabController::SetUpGame() {
    stage = SpawnStage();
    stage->Setup();
    stage->GetObject().SetActive(false);

    player = SpawnPlayerHero(*stage->PlayerSpawnPoint());
    player->Init();
    player->ActorHero()->SetHeroData(*createdHero);

    SetupStageChests();
    co_await SetupBattleCamera();
    joystick->GetObject().Parent()->SetActive(true);
    joystick->Activate();
    SetupWaypoints();

    // Until the first touch currentWaypoint is empty, which keeps the arrow hidden and makes
    // OnWayPointReached ignore contacts.
    co_await Until(Input::PointerHeld);
    OfferFirstChest();
    // Has to be set before GetNextWaypoint, which compares the new waypoint with this platform's
    // entry.
    currentPlatform = At(stage->Platforms(), 0);
    currentWaypoint = GetNextWaypoint();
}

Stage& BattleLabController::SpawnStage() {
    if (stage)
        Destroy(stage->GetObject());
    // The very first battle takes the first stage of the first list, before invasions, random
    // stages or the saved index are considered.
    if (PrefsManager::GetObStep() == 0 && !Core::IsObDone())
        return Instantiate(*At(At(levelConfig->BattleLabLevels(), 0).StageList(), 0));

    int battle = 0;
    int level = 0;
    SelectLabAndStageLevel(battle, level);
    const int invasions = std::max(PrefsManager::GetCurrentInvasionLevel(), 0);
    const int invasionStageCount = static_cast<int>(levelConfig->InvasionStages().size());
    // Invasions go round the list: with 3 stages, invasion level 7 gives index 1. The lower bound
    // of 1 keeps the remainder from dividing by zero.
    invasionStage = At(levelConfig->InvasionStages(), invasions % std::max(invasionStageCount, 1));
    if (isInvasion)
        kits::Analytics().Progression(kits::ProgressionStatus::Start, "Invasion", fmt::format("Level{:02}", invasions));

    if (randomLevel)
        return battleLabGenerator->GenerateLevel();
    return Instantiate(isInvasion ? *invasionStage
                                  : *At(At(levelConfig->BattleLabLevels(), battle).StageList(), level));
}

void BattleLabController::SelectLabAndStageLevel(int& battle, int& level) {
    battle = HeroHqController::InScene().CurrentHqIndex();
    const HeadquarterLevelsSettings& levels = At(levelConfig->BattleLabLevels(), battle);
    currentLvl = StoredLevel();
    // In a list of 10 stages a saved index of 9 still plays the last one, while 10 draws at
    // random. Each win raises the index further, so the draws go on until an upgrade resets it.
    // The saturating sum keeps the largest int from overflowing.
    level = currentLvl < std::ssize(levels.StageList())
                ? currentLvl
                : Random::Range(levels.MINRandomIndex(), SaturatingAdd(levels.MAXRandomIndex(), 1));
}

Player& BattleLabController::SpawnPlayerHero(const Transform& location) const {
    return Instantiate(*createdHero->HeroPrefab(), location.Position(), location.Rotation()).Require<Player>();
}

void BattleLabController::SetupStageChests() const {
    int position = 0;
    for (const Ref<Platform>& platform : stage->Platforms()) {
        const Ref<SceneObject> chest = platform->Chest();
        // Inactive chests are passed over without being counted, so they do not shift which of the
        // others stay.
        if (!chest || !chest->IsActiveSelf())
            continue;
        if (!Core::IsObDone() || !KeepsChest(position))
            Destroy(*chest);
        ++position;
    }
}

// Aims the camera at the anchor while that still hangs from the hero, then detaches the anchor and
// lets a position constraint carry it. The steps are spread over frames, so each takes effect
// before the next begins.
Routine BattleLabController::SetupBattleCamera() {
    const Ref<CameraManager> camera = CameraManager::Instance;
    const Ref<Transform> anchor = player->TopCamPos();
    camera->GetObject().SetActive(true);
    player->GetObject().SetActive(true);
    stage->GetObject().SetActive(true);
    camera->SetTarget(anchor);
    camera->Cam()->SetFieldOfView(BattleFieldOfView);
    co_await NextFrame();

    // From here on the anchor follows the hero's position, but not its turning.
    camera->SetUseRotLerp(false);
    anchor->SetParent(nullptr);
    const Ref<PositionConstraint> constraint = anchor->Get<PositionConstraint>();
    co_await NextFrame();

    constraint->SetLocked(true);
    constraint->SetActive(true);
    co_await NextFrame();

    // Clears only the turn about the vertical axis; the anchor keeps its tilt.
    anchor->SetEulerAngles(Vector::WithY(anchor->EulerAngles(), 0));
    co_await Seconds(CameraSettleSeconds);
}

void BattleLabController::SetupWaypoints() {
    for (const Ref<Waypoint>& waypoint : stage->Waypoints()) {
        SceneObject& trigger = waypoint->GetObject();
        const Subscription contacts =
            trigger.TriggerStayed.Subscribe(*this, [this](const Collider* other) { OnWayPointReached(*other); });
        // TriggerStayed can report again and again while the hero stands there. Switching a
        // waypoint off, as ToggleWaypoint does once it is reached, ends its subscription.
        trigger.Deactivated.Subscribe(*this, [contacts] { contacts.Dispose(); });
    }
}

void BattleLabController::OfferFirstChest() {
    const Ref<SceneObject> chest = At(stage->Platforms(), 0)->Chest();
    if (!chest)
        return;
    // Before Core::IsObDone() holds, the chest is removed; afterwards it is switched on one frame
    // later, even if SetupStageChests passed over it as inactive.
    if (Core::IsObDone())
        Timers::AfterFrames(*chest, 1, [chest] { chest->SetActive(true); });
    else
        Destroy(*chest);
}

// Handles the waypoint that the hero has just reached. Until GetNextWaypoint runs near the end,
// currentWaypoint and waypointsPassed still describe that one, and the checks for the last
// waypoint and the doors rely on it.
void BattleLabController::OnWayPointReached(const Collider& other) {
    const Player* visitor = Player::Of(other);
    // A projectile's collider is turned away even when Player::Of finds a player for it, so shots
    // cannot trigger a waypoint.
    if (!visitor || !visitor->Initialized() || !currentWaypoint || other.GetInParents<Projectile>())
        return;

    GameEvents::Publish(GameEvents::WaypointReached{currentWaypoint});
    player->ActorHero()->ResetHealth();
    CameraManager::Instance->SetOffset(Vec3(0));
    if (IsAtLastWaypoint()) {
        player->ActorHero()->TakeShelter();
        ShowLevelEndAd();
    }
    ToggleWaypoint(*currentWaypoint, false);

    if (IsAtLastWaypoint()) {
        if (greenArrow) {
            greenArrow->SetActive(false);
            Destroy(*greenArrow);
            // OnFrame sets the arrow's state whenever the reference is filled, so it is emptied
            // along with the object.
            greenArrow = nullptr;
        }
        GameEvents::Publish(GameEvents::GameEnd{.isWin = true, .hero = player->ActorHero()->HeroInfoConfiguration()});
        return;
    }

    // Must come before the next waypoint is chosen, since it compares the one just reached with
    // the platform's entry and exit.
    PassDoors();
    CustomEventTA("WaypointReached")
        .AddParam("currentLevel", SaturatingAdd(PrefsManager::GetTotalClearedLevels(), 1))
        .AddParam("Current Waypoint", waypointsPassed + 1)
        .Fire();
    currentWaypoint = GetNextWaypoint();
}

// At a platform's exit waypoint, opens its exit and the next platform's entrance and moves on to
// that platform. At an entry waypoint, closes the entrance behind the hero. The second test
// already sees the new platform if the first one moved on.
void BattleLabController::PassDoors() {
    if (currentWaypoint == currentPlatform->OutWaypoint()) {
        ToggleDoor(currentPlatform->Exit(), false);
        currentPlatform = GetNextPlatform();
        ToggleDoor(currentPlatform->Entrance(), false);
    }
    if (currentWaypoint == currentPlatform->InWaypoint())
        ToggleDoor(currentPlatform->Entrance(), true);
}

void BattleLabController::ToggleDoor(Ref<SceneObject> door, bool state) {
    if (door)
        door->SetActive(state);
}

void BattleLabController::ToggleWaypoint(const Waypoint& waypoint, bool state) {
    waypoint.GetObject().SetActive(state);
}

Waypoint& BattleLabController::GetNextWaypoint() {
    previousWaypoint = currentWaypoint;
    // The index starts at -1, so the first call gives waypoint 0. There must be another waypoint
    // left; OnWayPointReached returns at the last one before it gets here.
    Waypoint& next = *At(stage->Waypoints(), ++waypointsPassed);
    player->AssignNextWaypoint(next);
    if (greenArrow)
        greenArrow->GetTransform().SetPosition(next.GetTransform().Position() + WorldUp * ArrowHeight);
    // Only a platform's entry waypoint gets the on-screen pointer.
    if (currentPlatform->InWaypoint() == &next)
        next.ShowIndicator();
    return next;
}

Platform& BattleLabController::GetNextPlatform() {
    // The index starts at 0 for the platform set in SetUpGame, so the first call gives platform 1.
    return *At(stage->Platforms(), ++platformNum);
}

bool BattleLabController::IsAtLastWaypoint() const {
    // With 5 waypoints this holds from index 4 on, while the hero is still walking to the last one
    // as well as after reaching it.
    return waypointsPassed + 1 == std::ssize(stage->Waypoints());
}

void BattleLabController::OnFrame() {
    if (greenArrow)
        greenArrow->SetActive(currentWaypoint && IsWayOpen());
}

bool BattleLabController::IsWayOpen() const {
    const Platform& platform = *currentPlatform;
    // Looks at the stage's first platform, whichever one the hero is on. If that names no enemies
    // for its exit, the tutorial or a platform without waves opens the way at once.
    if (At(stage->Platforms(), 0)->TargetedEnemiesForExit().empty()) {
        const bool isTutorial = currentLvl == 0 && !Core::IsObDone();
        if (isTutorial || platform.NumberOfWaves() == 0)
            return true;
    }
    // The way to a platform's entry is open; onward from there it opens once the waves are
    // cleared. With 3 waves, 2 cleared still hide the arrow, unless the platform has no spawners.
    return currentWaypoint == platform.InWaypoint() || platform.EnemySpawners().empty() ||
           platform.WavesCleared() == platform.NumberOfWaves();
}

void BattleLabController::OnEnemyDeath(Enemy& enemy) {
    // Counts the death even if the enemy was never registered; the list below is changed only if
    // it holds that enemy.
    ++enemyDeathCount[enemy.TypeOfEnemy()];
    if (const auto listed = std::find(activeEnemies.begin(), activeEnemies.end(), &enemy);
        listed != activeEnemies.end())
        activeEnemies.erase(listed);
}

void BattleLabController::OnSpawnClear() const {
    // The pull-back adds up with each SpawnEnemiesClear message, until the next waypoint sets the
    // offset back to zero.
    CameraManager::Instance->SetOffset(Vector::SubFromZ(CameraManager::Instance->Offset(), PullBackPerSpawner));
}

void BattleLabController::ShowLevelEndAd() {
    // An invasion skips the advertisement only once Core::IsObDone() holds.
    if (GameManager::noAdsPurchased || (isInvasion && Core::IsObDone()))
        return;
    AdsManager::ShowInterstitial(
        *this, "Level End", [this] { joystick->Deactivate(); }, [this] { OnInterstitialDone(); });
}

void BattleLabController::OnInterstitialDone() const {
    // The index no longer moves after the last waypoint, so the joystick stays off when the
    // level-end advertisement closes.
    if (IsAtLastWaypoint())
        joystick->Deactivate();
    else
        joystick->Activate();
}

void BattleLabController::OnGameEnd(bool isWin) {
    if (isWin)
        player->StopControl();
    joystick->Deactivate();
    Core::ShowAppReview();
    EndLevel(isWin);
}

void BattleLabController::EndLevel(bool isWin) {
    // A loss stops here, so the saved stage index stays as it was.
    if (!isWin)
        return Vibrations::FailureVibration();

    Vibrations::SuccessVibration();
    Animator& endPlatform = *stage->EndPlatformAnimator();
    endPlatform.Play("Ascend");
    if (battleMusic)
        battleMusic->SetActive(false);
    if (victoryMusic)
        victoryMusic->SetActive(true);

    // As a child of the animated platform the hero is carried up with it, which is why its own
    // gravity and the player's control are switched off next.
    player->GetTransform().SetParent(&endPlatform.GetTransform().Child(0));
    player->ActorHero()->SetUseArtificialGravity(false);
    player->SetCanControlHero(false);
    player->SetUpdateRotation(false);
    // Detached before the hero starts to turn; otherwise the camera's target would swing round
    // with the hero, who is turning to face the camera.
    player->ShoulderCamPos()->SetParent(nullptr);
    StartRoutine(RotatePlayerTowardsCamera());
    StartRoutine(EndLevelCamRoutine());

    Pickup::CoinMultiplier = 1;
    // Winning with index 4 saves 5. The value comes from the choice of the stage or, for the very
    // first battle, from Init.
    Settings::SetInt(CurrentLevelKey, SaturatingAdd(currentLvl, 1));
}

Routine BattleLabController::RotatePlayerTowardsCamera() const {
    while (player) {
        Transform& hero = player->GetTransform();
        const Vec3 towards = Vector::WithY(CameraManager::Instance->GetTransform().Position() - hero.Position(), 0);
        // At 60 frames a second the share is 6 / 60, so each frame closes about a tenth of the
        // turn that remains. With the height difference removed above, the hero stays upright.
        hero.SetRotation(Nlerp(hero.Rotation(), LookRotation(towards), Time::Delta() * VictoryTurnRate));
        co_await NextFrame();
    }
}

Routine BattleLabController::EndLevelCamRoutine() const {
    const Ref<CameraManager> camera = CameraManager::Instance;
    camera->SetUsePosLerp(true);
    camera->SetUseRotLerp(true);
    camera->SetLockRotation(false);
    camera->SetTarget(player->ShoulderCamPos(), VictoryMoveStiffness, VictoryTurnStiffness);
    // The lambda may hold the local by reference, because the routine keeps it alive across the
    // wait. Once the camera arrives, its target is cleared and it stops following.
    co_await Until([&] { return camera->IsOnTarget(); });
    camera->SetTarget(nullptr);
}
