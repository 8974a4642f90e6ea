/*
 * Builds a stage by moving a pointer from cell to cell and placing a copy of a platform at each
 * stop. The entrance goes in row 0, a first pool platform north of it, then up to platformCount
 * more by random steps, and the exit north of the last. Every placed copy is recorded in
 * platformCells, which both keeps the walk off used cells and hands AssembleStage its platforms in
 * order. Those records outlast a walk, so ClearPlatforms has to run before the next one.
 */
#include "battle/level/BattleLabGenerator.h"

#include "battle/Tags.h"
#include "battle/level/Platform.h"
#include "battle/level/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "library/Collections.h"

#include <fmt/format.h>

using namespace engine;
using namespace KestroLibrary;

namespace {
/// The walk's reach in cells: the stage's backdrop and its navigation cover it without a wait.
constexpr int MostColumns = 12;
constexpr int MostRows = 16;
/// World units. The pool's platforms are 18 across and their bridges reach 6 beyond: closer cells press their gates
/// together, so that the hero cannot pass, and farther ones leave a gap.
constexpr float NearestCells = 20;
constexpr float FarthestCells = 24;
/// More than a long battle needs; the grid ends a walk sooner anyway.
constexpr int MostPlatforms = 32;

glm::ivec2 StepTo(Direction direction) {
    switch (direction) {
    case Direction::North: return {0, 1};
    case Direction::East: return {1, 0};
    case Direction::South: return {0, -1};
    case Direction::West: return {-1, 0};
    }
    return {0, 0};
}

// Half a turn is two places on in the enum's order: West, 3, gives 5 % 4 = 1, East. This relies on
// the numbering of Direction.
Direction Opposite(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

SceneObject& Tagged(std::string_view tag) {
    if (SceneObject* object = FindWithTag(tag))
        return *object;
    throw std::runtime_error("A generated stage needs an object tagged " + std::string(tag));
}
} // namespace

// Checks both prefabs for what AssembleStage will look up, so that a bad one is reported here and
// not after a walk has been placed. The tag may sit on a child or on the platform's own object.
void BattleLabGenerator::OnValidate() {
    const auto tagged = [](Platform& platform, std::string_view tag) {
        Transform* found = platform.GetObject().FindInChildren<Transform>(
            [tag](const Transform& place) { return place.GetObject().HasTag(tag); }, true);
        if (!found && !platform.GetObject().HasTag(tag))
            throw std::invalid_argument(
                fmt::format("{} has no object tagged {}, which a generated stage needs", platform.Path(), tag));
        return found ? &found->GetObject() : &platform.GetObject();
    };
    tagged(*entrancePlatform, Tags::Respawn);
    if (const auto* lift = tagged(*exitPlatform, Tags::Finish)->Get<Animator>())
        lift->RequireState("Ascend");
    else
        throw std::invalid_argument(fmt::format("{}: the object tagged Finish has no Animator", exitPlatform->Path()));
}

void BattleLabGenerator::Describe(TypeBuilder<BattleLabGenerator>& type) {
    type.Required("generatedStagePrefab", &BattleLabGenerator::generatedStagePrefab)
        .Required("entrancePlatform", &BattleLabGenerator::entrancePlatform)
        .Required("exitPlatform", &BattleLabGenerator::exitPlatform)
        .Required("platformPool", &BattleLabGenerator::platformPool)
        .Required("gridColumns", &BattleLabGenerator::gridColumns)
        .Within(1, MostColumns)
        .Required("gridRows", &BattleLabGenerator::gridRows)
        .Within(1, MostRows)
        .Field("cellSize", &BattleLabGenerator::cellSize)
        .Within(NearestCells, FarthestCells)
        .Field("mapTexture", &BattleLabGenerator::mapTexture)
        .Field("platformCount", &BattleLabGenerator::platformCount)
        .Within(0, MostPlatforms)
        .Operation("ClearPlatforms", &BattleLabGenerator::ClearPlatforms);
}

Stage& BattleLabGenerator::GenerateLevel() {
    // The middle column of the lowest row: with 6 columns, column 3.
    locationPointer = {RoundToInt(gridColumns * 0.5), 0};
    SpawnPlatformAtPointer(*entrancePlatform);

    UpdatePointerWithDirection(Direction::North);
    currentPlatform = SpawnPlatformAtPointer(*Collections::RandomItem(platformPool));
    // Only the entrance is known yet. The exit stays as the prefab has it until SpawnOnePlatform
    // learns the next step.
    currentPlatform->SetEntranceDirection(Direction::South);
    currentPlatform->ApplyOrientation();

    for (int placed = 0; placed < platformCount; ++placed) {
        const std::optional<Direction> direction = SelectRandomValidDirection();
        if (!direction)
            break;
        UpdatePointerWithDirection(*direction);
        SpawnOnePlatform();
    }

    // The last platform still has its prefab's exit to the north, the side this step takes. The
    // cell needs no IsFree test: without steps south, nothing stands in a higher row than the
    // pointer. A platformCount of 10 thus gives at most 13 platforms.
    UpdatePointerWithDirection(Direction::North);
    SpawnPlatformAtPointer(*exitPlatform);
    return AssembleStage();
}

Stage& BattleLabGenerator::AssembleStage() {
    generatedLevel = Instantiate(*generatedStagePrefab, Vec3(0));
    // The cells are in the order of placing, so the stage gets the entrance first and the exit
    // last.
    for (const PlatformCell& cell : platformCells) {
        cell.Platform->GetTransform().SetParent(&*generatedLevel->PlatformsParent());
        generatedLevel->AddPlatform(cell.Platform);
    }
    // Both lookups search by tag for objects that came with the entrance and exit copies, so they
    // have to follow the walk.
    generatedLevel->SetPlayerSpawnPoint(Tagged(Tags::Respawn).GetTransform());
    generatedLevel->SetEndPlatformAnimator(Tagged(Tags::Finish).Require<Animator>());
    return *generatedLevel;
}

Platform& BattleLabGenerator::SpawnPlatformAtPointer(const Platform& original) {
    Platform& platform = Instantiate(original, GetWorldPosFromPointer());
    platformCells.push_back({.Platform = platform, .Row = locationPointer.y, .Column = locationPointer.x});
    return platform;
}

// Needs currentPlatform from an earlier spawn and lastDirection from SelectRandomValidDirection. A
// step east gives the platform that is left an exit to the east and the new one an entrance to the
// west. The former is oriented a second time, because its exit was provisional until now.
void BattleLabGenerator::SpawnOnePlatform() {
    previousPlatform = currentPlatform;
    currentPlatform = SpawnPlatformAtPointer(*Collections::RandomItem(platformPool));
    previousPlatform->SetExitDirection(lastDirection);
    currentPlatform->SetEntranceDirection(Opposite(lastDirection));
    currentPlatform->ApplyOrientation();
    previousPlatform->ApplyOrientation();
}

std::optional<Direction> BattleLabGenerator::SelectRandomValidDirection() {
    // South is left out, so the walk cannot come back to a lower row. North is barred only by the
    // top row, so the walk is boxed in there, once the cells on both sides are used or off the
    // grid.
    std::vector candidates{Direction::East, Direction::North, Direction::West};
    std::erase_if(candidates, [this](Direction direction) { return !IsFree(locationPointer + StepTo(direction)); });
    if (candidates.empty())
        return std::nullopt;
    lastDirection = Collections::RandomItem(candidates);
    return lastDirection;
}

// Rows below 0 are not tested, since no candidate step goes south.
bool BattleLabGenerator::IsFree(const glm::ivec2& cell) const {
    const auto isThere = [&](const PlatformCell& placed) { return placed.Column == cell.x && placed.Row == cell.y; };
    return cell.x >= 0 && cell.x < gridColumns && cell.y < gridRows && std::ranges::none_of(platformCells, isThere);
}

void BattleLabGenerator::UpdatePointerWithDirection(Direction direction) {
    locationPointer += StepTo(direction);
}

Vec3 BattleLabGenerator::GetWorldPosFromPointer() const {
    // Columns run along x and rows along z: with cells of 20, column 3 in row 2 lies at (60, 0,
    // 40).
    return Vec3(locationPointer.x, 0, locationPointer.y) * cellSize;
}

void BattleLabGenerator::ClearPlatforms() {
    locationPointer = {0, 0};
    for (const PlatformCell& cell : platformCells)
        if (cell.Platform)
            DestroyImmediate(cell.Platform->GetObject());
    previousPlatform = currentPlatform = nullptr;
    if (generatedLevel)
        DestroyImmediate(*generatedLevel);
    // Emptied last, since the loop above still reads it.
    platformCells.clear();
}
