/*
 * Reads and checks the level settings, and draws the budget a platform may spend on enemies. The
 * two checks guard the indices that stage lookup relies on: the random draw must fit its stage
 * list, and each named list must stand at its headquarters' place. The budget comes from the local
 * difficulty, which sets a cap, and a random factor then scales the result. GetSpawnCostBalance
 * takes that difficulty from the scene, while SpawnCostBalanceAt works without one.
 */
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
    // Both ends of the draw are included, so with 5 stages the highest index allowed is 4. The
    // signed size keeps the comparison with an int signed as well.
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

void LevelConfig::CheckWritten(const Node& fields) const {
    // A list is found by the index of its headquarters, so one doubled or left out would give each after it the
    // stages of another. Lists without names, as a short test has, are not held to it.
    const std::vector<Node>& written = fields["battleLabLevels"].Items();
    // The first enum value has no stage list, so list i belongs to order[i + 1]: list 0 must bear
    // the name of the second value.
    const std::vector<HeadQuarterType>& order = EnumValues<HeadQuarterType>();
    for (std::size_t i = 0; i < battleLabLevels.size() && i < written.size(); ++i) {
        const std::string& name = battleLabLevels[i].Name();
        // Stays empty for a list past the last headquarters, which picks the first of the two
        // messages below.
        const std::string meant = i + 1 < order.size() ? EnumName(order[i + 1]) : std::string();
        if (!name.empty() && name != meant)
            written[i].Fail(meant.empty() ? fmt::format("there are only {} headquarters, so the stage list '{}' is "
                                                        "for none of them",
                                                        order.size() - 1, name)
                                          : fmt::format("stage list {} is for {}, not '{}': the lists stand in the "
                                                        "order of the headquarters",
                                                        i + 1, meant, name));
    }
}

int LevelConfig::GetSpawnCostBalance() const {
    return SpawnCostBalanceAt(HeroHqController::InScene().GetLocalHqDifficulty());
}

int LevelConfig::SpawnCostBalanceAt(int localDifficulty) const {
    const int base = baseEnemySpawnCostBalance;
    // With the default values, difficulty 1 gives 14, difficulty 4 gives 14 + 4 * 3 = 26, and
    // difficulty 0 gives 10, because the step then counts as -1. The saturating calls keep large
    // configured values from wrapping round.
    const int cap =
        SaturatingAdd(initialSpawnBalanceCap, SaturatingMultiply(capIncreasePerLocalHqLevel, localDifficulty - 1));
    // The first test keeps base + CapHeadroom from overflowing an int.
    const int amount = base > std::numeric_limits<int>::max() - CapHeadroom ? base : std::min(cap, base + CapHeadroom);
    // With the default factor of 1.2 the draw runs from 0.8 to 1.2, so an amount of 26 comes out
    // between 21 and 31.
    return RoundToInt(Random::Range(2 - fluctuationFactor, fluctuationFactor) * static_cast<float>(amount));
}
