/*
 * Runs a platform's fight and turns its sides into doors. SpawnAllSpawners starts a wave, the
 * spawners report when their enemies are gone, and once all are empty OnSpawnEnemiesClear either
 * times the next wave or opens the way out. Targeted enemies lead to the same OpenWayOut without
 * regard to the waves left. ApplyOrientation stands apart from the fight: it sets walls, bridges
 * and waypoints by the two directions, which have to be chosen first.
 */
#include "battle/level/Platform.h"

#include "battle/actors/Enemy.h"
#include "battle/level/ChosenLevelConfig.h"
#include "battle/level/PlatformEncounterHandler.h"
#include "battle/level/Spawner.h"
#include "battle/level/Waypoint.h"
#include "core/GameEvents.h"
#include "core/config/LevelConfig.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

using namespace engine;

void Platform::OrientedPassage::Describe(TypeBuilder<OrientedPassage>& type) {
    type.Required("direction", &OrientedPassage::direction)
        .Required("wall", &OrientedPassage::wall)
        .Required("bridge", &OrientedPassage::bridge)
        .Required("waypointPos", &OrientedPassage::waypointPos);
}

void Platform::Describe(TypeBuilder<Platform>& type) {
    type.Field("enemySpawners", &Platform::enemySpawners)
        .Field("numberOfWaves", &Platform::numberOfWaves)
        .Field("waveDelay", &Platform::waveDelay)
        .Limit(FieldLimit::NotNegative)
        .Field("bossPriority", &Platform::bossPriority)
        .Field("inWaypoint", &Platform::inWaypoint)
        .Field("outWaypoint", &Platform::outWaypoint)
        .Field("entrance", &Platform::entrance)
        .Field("exit", &Platform::exit)
        .Field("chest", &Platform::chest)
        .Field("encounterHandler", &Platform::encounterHandler)
        .Field("targetedEnemiesForExit", &Platform::targetedEnemiesForExit)
        .Field("matSolidWall", &Platform::matSolidWall)
        .Field("matDoor", &Platform::matDoor)
        .Field("wallsGroup", &Platform::wallsGroup)
        .Field("bridgesGroup", &Platform::bridgesGroup)
        .Field("orientedPassages", &Platform::orientedPassages)
        .Field("entranceDirection", &Platform::entranceDirection)
        .Field("exitDirection", &Platform::exitDirection)
        .Operation("SpawnAllSpawners", &Platform::SpawnAllSpawners)
        .Operation("ApplyOrientation", &Platform::ApplyOrientation);
}

void Platform::OnStart() {
    const LevelConfig& config = ChosenLevelConfig();
    enemySpawnCostBalance = config.GetSpawnCostBalance();
    maxEnemiesSpawn = config.MAXRegularEnemiesToSpawn();

    if (outWaypoint)
        outWpCollider = outWaypoint->Get<Collider>();
    // Off while waves are left to fight; OpenWayOut turns it on again.
    if (!enemySpawners.empty())
        outWpCollider->SetEnabled(false);

    // It is the destruction of the enemy's object that counts here, not the moment of its death.
    for (const Ref<Enemy>& enemy : targetedEnemiesForExit)
        enemy->GetObject().Destroying.Subscribe(*this, [this, enemy] { OnTargettedEnemyDeath(*enemy); });
    using GameEvents::SpawnEnemiesClear;
    // Spawners of other platforms publish the same message, so only those listed here are let
    // through.
    GameEvents::Receive<SpawnEnemiesClear>()
        .Where(
            [this](const SpawnEnemiesClear& message) { return std::ranges::count(enemySpawners, message.spawn) > 0; })
        .Subscribe(*this, [this] { OnSpawnEnemiesClear(); });
    if (encounterHandler)
        encounterHandler->Init();
}

void Platform::SpawnAllSpawners() {
    if (enemySpawners.empty())
        return;
    // Each spawner gets an equal, rounded share, so the sum can miss the total a little: 11
    // enemies over 3 spawners make 4 each, 12 in all.
    const auto share = [this](int total) { return RoundToInt(total / static_cast<double>(enemySpawners.size())); };
    for (const Ref<Spawner>& spawner : enemySpawners)
        spawner->SpawnEnemies(share(enemySpawnCostBalance), share(maxEnemiesSpawn), bossPriority);
    // An empty wave is over at once, and no spawner will say so.
    OnSpawnEnemiesClear();
}

bool Platform::AreEnemySpawnersCleared() const {
    return std::ranges::all_of(enemySpawners,
                               [](const Ref<Spawner>& spawner) { return spawner->RemainingEnemies() <= 0; });
}

// Runs for each spawner that empties, but only the one that leaves all of them empty ends the
// wave.
void Platform::OnSpawnEnemiesClear() {
    if (!AreEnemySpawnersCleared())
        return;
    // With 3 waves, the first and second clearing each start another wave after the delay, and the
    // third opens the way out.
    if (++wavesCleared < numberOfWaves)
        Timers::After(*this, waveDelay, [this] { SpawnAllSpawners(); });
    else
        OpenWayOut();
}

void Platform::OnTargettedEnemyDeath(const Enemy& enemy) {
    // Each listing of an enemy has a handler of its own, so each takes off one entry and the way opens once.
    if (const auto listed = std::find(targetedEnemiesForExit.begin(), targetedEnemiesForExit.end(), &enemy);
        listed != targetedEnemiesForExit.end())
        targetedEnemiesForExit.erase(listed);
    if (!targetedEnemiesForExit.empty())
        return;
    // The group counts as one cleared wave, and the way opens even if wavesCleared is still below
    // numberOfWaves.
    ++wavesCleared;
    OpenWayOut();
}

void Platform::OpenWayOut() {
    outWpCollider->SetEnabled(true);
    outWaypoint->ShowIndicator();
    // Published last, so that listeners find the way already open.
    GameEvents::Publish(GameEvents::PlatformClear{this});
}

// First makes every wall solid and hides every bridge, then opens the two chosen sides. Without
// that reset a second call, such as the generator makes when a platform's exit changes, would
// leave the old door and bridge in place.
void Platform::ApplyOrientation() {
    for (const Transform* wall : wallsGroup->Children())
        wall->Require<MeshRenderer>().SetSharedMaterial(matSolidWall);
    for (const Transform* bridge : bridgesGroup->Children())
        bridge->GetObject().SetActive(false);

    entrance = MakeDoor(entranceDirection, inWaypoint).Wall();
    const OrientedPassage& wayOut = MakeDoor(exitDirection, outWaypoint);
    exit = wayOut.Wall();
    // Only the exit side shows its bridge, so a gap between two oriented neighbours is spanned
    // once, by the platform that is left.
    wayOut.Bridge()->SetActive(true);
}

// Gives the side's wall the door material and moves the waypoint there. The result refers into
// orientedPassages, so it holds only as long as that list is unchanged. A side without a passage
// throws.
const Platform::OrientedPassage& Platform::MakeDoor(Direction side, Ref<Waypoint> waypoint) const {
    const auto passage = std::ranges::find(orientedPassages, side, &OrientedPassage::GetDirection);
    if (passage == orientedPassages.end())
        throw std::out_of_range("The platform has no passage to the " + EnumName(side));
    passage->Wall()->Require<MeshRenderer>().SetSharedMaterial(matDoor);
    waypoint->GetTransform().SetPosition(passage->WaypointPos()->Position());
    return *passage;
}
