#pragma once

#include "engine/content/Asset.h"

class Stage;

/// The stages of one headquarters.
class HeadquarterLevelsSettings {
public:
    static void Describe(engine::TypeBuilder<HeadquarterLevelsSettings>& type);

    const std::string& Name() const { return name; }
    /// Past the end of the list, a stage is drawn from these indices, both included.
    int MINRandomIndex() const { return minRandomIndex; }
    int MAXRandomIndex() const { return maxRandomIndex; }
    /// In the order they are played.
    const std::vector<engine::Ref<Stage>>& StageList() const { return stageList; }
    /// The random draw must stay inside the list.
    void CheckRead() const;

private:
    std::string name;
    int minRandomIndex = 0;
    int maxRandomIndex = 0;
    std::vector<engine::Ref<Stage>> stageList;
};

/// The stages of the game, and how many enemies a platform may spend its budget on.
class LevelConfig : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LevelConfig>& type);

    int MAXRegularEnemiesToSpawn() const { return maxRegularEnemiesToSpawn; }
    /// By the index of the headquarters.
    const std::vector<HeadquarterLevelsSettings>& BattleLabLevels() const { return battleLabLevels; }
    const std::vector<engine::Ref<Stage>>& InvasionStages() const { return invasionStages; }

    /// Draws one platform's spawn budget. Needs an active HeroHqController.
    int GetSpawnCostBalance() const;
    /// The same for a given local difficulty, 0 to 4.
    int SpawnCostBalanceAt(int localDifficulty) const;

private:
    /// Named stage lists stand in the order of the headquarters they are for, each once.
    void CheckWritten(const engine::Node& fields) const override;

    int baseEnemySpawnCostBalance = 10;
    int initialSpawnBalanceCap = 14; ///< At local difficulty 1.
    int capIncreasePerLocalHqLevel = 4;
    int headquarterCap = 26;
    float fluctuationFactor = 1.2f; ///< The budget is scaled by a factor from 2 minus this up to this.
    int maxRegularEnemiesToSpawn = 15;
    int maxBossEnemiesToSpawn = 2;
    std::vector<HeadquarterLevelsSettings> battleLabLevels;
    std::vector<engine::Ref<Stage>> invasionStages;
};
