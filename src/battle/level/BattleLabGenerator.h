#pragma once

#include "battle/level/Direction.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

class Platform;
class Stage;

/// Assembles a stage on a grid: an entrance, a random walk of pool platforms that never turns south, and an exit.
class BattleLabGenerator final : public engine::Component {
public:
    struct PlatformCell {
        engine::Ref<::Platform> Platform;
        int Row = 0;
        int Column = 0;
    };

    static void Describe(engine::TypeBuilder<BattleLabGenerator>& type);

    /// A walk that is boxed in ends there, and the stage is shorter.
    Stage& GenerateLevel();
    void ClearPlatforms();
    engine::Vec3 GetWorldPosFromPointer() const;

private:
    /// The entrance holds the hero's spawn point, tagged Respawn, and the exit the lift, tagged Finish, that a
    /// generated stage is put together with.
    void OnValidate() override;
    Platform& SpawnPlatformAtPointer(const Platform& original);
    void SpawnOnePlatform();
    /// None when the walk is boxed in.
    std::optional<Direction> SelectRandomValidDirection();
    void UpdatePointerWithDirection(Direction direction);
    bool IsFree(const glm::ivec2& cell) const;
    Stage& AssembleStage();

    engine::Ref<Stage> generatedStagePrefab;
    engine::Ref<Platform> entrancePlatform;
    engine::Ref<Platform> exitPlatform;
    std::vector<engine::Ref<Platform>> platformPool; ///< Each with its exit to the north.
    int gridColumns = 0;
    int gridRows = 0;
    float cellSize = 5;
    engine::Ref<engine::Sprite> mapTexture;
    int platformCount = 10; ///< Platforms of the walk after its first.

    glm::ivec2 locationPointer{0}; ///< Column and row of the cell being filled.
    std::vector<PlatformCell> platformCells;
    engine::Ref<Platform> previousPlatform;
    engine::Ref<Platform> currentPlatform;
    Direction lastDirection = Direction::North;
    engine::Ref<Stage> generatedLevel;
};
