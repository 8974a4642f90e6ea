#pragma once

#include "engine/scene/Component.h"

class Enemy;
class EnemyData;

/// Creates a wave inside its box collider, either a fixed one or a draw from the current headquarters' enemies, and
/// reports when all of it is gone.
class Spawner final : public engine::Component {
public:
    struct EnemySet {
        static void Describe(engine::TypeBuilder<EnemySet>& type);

        int amount = 0;
        engine::Ref<EnemyData> enemy;
    };

    static void Describe(engine::TypeBuilder<Spawner>& type);

    /// Draws until `balance` is spent or there are `maxCount` enemies; a count of 0 or less sets no limit.
    void SpawnEnemies(int balance, int maxCount, bool spawnBoss);

    const std::vector<engine::Ref<Enemy>>& EnemyInstances() const { return enemyInstances; }
    int RemainingEnemies() const { return remainingEnemies; }
    /// Each value of 0 or less reports the wave as cleared.
    void SetRemainingEnemies(int count);

private:
    void OnValidate() override;

    std::vector<EnemyData*> FixedWave() const;
    void Spawn(EnemyData& data);

    std::vector<EnemySet> forcedEnemySpawn; ///< Replaces the draw.

    std::vector<engine::Ref<Enemy>> enemyInstances;
    int remainingEnemies = -1;
};
