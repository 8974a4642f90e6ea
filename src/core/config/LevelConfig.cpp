#include "core/config/LevelConfig.h"

#include "battle/level/Stage.h"
#include "engine/math/Random.h"
#include "lab/headquarters/HeroHqController.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

namespace {
/// How far above its base the budget's cap may rise.
constexpr int CapHeadroom = 30;
} // namespace

void HeadquarterLevelsSettings::Describe(TypeBuilder<HeadquarterLevelsSettings>& type) {
    type.Field("name", &HeadquarterLevelsSettings::name)
        .Field("minRandomIndex", &HeadquarterLevelsSettings::minRandomIndex)
        .Limit(FieldLimit::NotNegative)
        .Field("maxRandomIndex", &HeadquarterLevelsSettings::maxRandomIndex)
        .Limit(FieldLimit::NotNegative)
        .Required("stageList", &HeadquarterLevelsSettings::stageList)
        .NotEmpty();
}

void HeadquarterLevelsSettings::CheckRead() const {
    if (minRandomIndex > maxRandomIndex || maxRandomIndex >= std::ssize(stageList))
        throw std::runtime_error(fmt::format("{}: the random draw from {} to {} must lie inside its {} stages", name,
                                             minRandomIndex, maxRandomIndex, stageList.size()));
}

void LevelConfig::Describe(TypeBuilder<LevelConfig>& type) {
    type.Field("baseEnemySpawnCostBalance", &LevelConfig::baseEnemySpawnCostBalance)
        .Limit(FieldLimit::Positive)
        .Field("initialSpawnBalanceCap", &LevelConfig::initialSpawnBalanceCap)
        .Limit(FieldLimit::Positive)
        .Field("capIncreasePerLocalHqLevel", &LevelConfig::capIncreasePerLocalHqLevel)
        .Limit(FieldLimit::NotNegative)
        .Field("headquarterCap", &LevelConfig::headquarterCap)
        .Field("fluctuationFactor", &LevelConfig::fluctuationFactor)
        .Field("maxRegularEnemiesToSpawn", &LevelConfig::maxRegularEnemiesToSpawn)
        .Limit(FieldLimit::Positive)
        .Field("maxBossEnemiesToSpawn", &LevelConfig::maxBossEnemiesToSpawn)
        .Limit(FieldLimit::NotNegative)
        .Field("battleLabLevels", &LevelConfig::battleLabLevels)
        .NotEmpty()
        .Required("invasionStages", &LevelConfig::invasionStages)
        .NotEmpty();
}

int LevelConfig::GetSpawnCostBalance() const {
    return SpawnCostBalanceAt(HeroHqController::InScene().GetLocalHqDifficulty());
}

int LevelConfig::SpawnCostBalanceAt(int localDifficulty) const {
    const int base = baseEnemySpawnCostBalance;
    const int cap =
        SaturatingAdd(initialSpawnBalanceCap, SaturatingMultiply(capIncreasePerLocalHqLevel, localDifficulty - 1));
    const int amount = base > std::numeric_limits<int>::max() - CapHeadroom ? base : std::min(cap, base + CapHeadroom);
    return RoundToInt(Random::Range(2 - fluctuationFactor, fluctuationFactor) * static_cast<float>(amount));
}
