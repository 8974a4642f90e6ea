#include "core/config/LevelConfig.h"

#include "battle/level/Stage.h"
#include "engine/math/Random.h"
#include "lab/headquarters/HeroHqController.h"

using namespace engine;

namespace {
/// How far above its base the budget's cap may rise.
constexpr int CapHeadroom = 30;
} // namespace

void HeadquarterLevelsSettings::Describe(TypeBuilder<HeadquarterLevelsSettings>& type) {
    type.Field("name", &HeadquarterLevelsSettings::name)
        .Field("minRandomIndex", &HeadquarterLevelsSettings::minRandomIndex)
        .Field("maxRandomIndex", &HeadquarterLevelsSettings::maxRandomIndex)
        .Field("stageList", &HeadquarterLevelsSettings::stageList);
}

void LevelConfig::Describe(TypeBuilder<LevelConfig>& type) {
    type.Field("baseEnemySpawnCostBalance", &LevelConfig::baseEnemySpawnCostBalance)
        .Field("initialSpawnBalanceCap", &LevelConfig::initialSpawnBalanceCap)
        .Field("capIncreasePerLocalHqLevel", &LevelConfig::capIncreasePerLocalHqLevel)
        .Field("headquarterCap", &LevelConfig::headquarterCap)
        .Field("fluctuationFactor", &LevelConfig::fluctuationFactor)
        .Field("maxRegularEnemiesToSpawn", &LevelConfig::maxRegularEnemiesToSpawn)
        .Field("maxBossEnemiesToSpawn", &LevelConfig::maxBossEnemiesToSpawn)
        .Field("battleLabLevels", &LevelConfig::battleLabLevels)
        .Field("invasionStages", &LevelConfig::invasionStages);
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
