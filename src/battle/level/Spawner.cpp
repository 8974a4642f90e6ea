/*
 * Fills a wave and tells when it is gone. SpawnEnemies takes the fixed list if there is one, or
 * else draws enemies against a budget, and places each at random within the box collider. Each
 * enemy's deactivation lowers the count, and at zero the spawner publishes SpawnEnemiesClear,
 * which its platform waits for.
 */
#include "battle/level/Spawner.h"

#include "battle/SpawnLimit.h"
#include "battle/actors/Enemy.h"
#include "core/GameEvents.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/EnemyDatabase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "library/Collections.h"

using namespace engine;
using namespace KestroLibrary;

namespace {
constexpr std::size_t KindsInAWave = 2;

EnemyList DrawKinds(EnemyType type) {
    EnemyList kinds = ConfigLibrary::Instance->GetConfigByType<EnemyDatabase>()->GetEnemyListFromCurrentHq(type);
    Collections::Shuffle(kinds);
    // After the shuffle, the first two are a random choice; a shorter list stays whole.
    kinds.resize(std::min(kinds.size(), KindsInAWave));
    return kinds;
}

std::vector<EnemyData*> RandomWave(int balance, int maxCount, bool spawnBoss) {
    EnemyList pool = DrawKinds(spawnBoss ? EnemyType::Boss : EnemyType::Regular);
    if (pool.empty() && spawnBoss)
        pool = DrawKinds(EnemyType::Regular);

    std::vector<EnemyData*> picks;
    // The last pick may overdraw the budget: 10 with a cost of 4 goes to 6, 2 and -2, which makes
    // three enemies. A cost below 1 is charged as 1, so that each pick uses up some budget.
    while (balance > 0 && !pool.empty() && std::ssize(picks) < SpawnLimit) {
        picks.push_back(&*Collections::RandomItem(pool));
        if (std::ssize(picks) == maxCount)
            break;
        balance -= std::max(picks.back()->SpawnCost(), 1);
    }
    return picks;
}
} // namespace

void Spawner::EnemySet::Describe(TypeBuilder<EnemySet>& type) {
    type.Required("amount", &EnemySet::amount).Required("enemy", &EnemySet::enemy);
}

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("forcedEnemySpawn", &Spawner::forcedEnemySpawn).Operation("SpawnEnemies", &Spawner::SpawnEnemies);
}

void Spawner::OnValidate() {
    for (const EnemySet& set : forcedEnemySpawn)
        RequireWithinSpawnLimit("amount", set.amount);
}

void Spawner::SpawnEnemies(int balance, int maxCount, bool spawnBoss) {
    enemyInstances.clear();
    for (EnemyData* pick : forcedEnemySpawn.empty() ? RandomWave(balance, maxCount, spawnBoss) : FixedWave())
        Spawn(*pick);
    remainingEnemies = static_cast<int>(enemyInstances.size());
    GameEvents::Publish(GameEvents::SpawnerSpawn{this});
}

std::vector<EnemyData*> Spawner::FixedWave() const {
    std::vector<EnemyData*> picks;
    // Amounts of 2 and 3 give five picks in the order of the list; a negative amount gives none.
    for (const EnemySet& set : forcedEnemySpawn)
        picks.insert(picks.end(), static_cast<std::size_t>(std::max(set.amount, 0)), &*set.enemy);
    return picks;
}

void Spawner::Spawn(EnemyData& data) {
    const Vec3 half = Require<BoxCollider>().Size() / 2.0f;
    // A spot in the spawner's own space, which TransformPoint turns into a world position: a box
    // of 8 by 6 gives x from -4 to 4 and z from -3 to 3.
    const Vec3 spot{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
    // Any heading, but upright: an enemy that never walks would otherwise stay tipped over.
    const Quat heading = AngleAxis(Random::Range(0.0f, 360.0f), WorldUp);

    Enemy& enemy = Instantiate(*data.Prefab(), GetTransform().TransformPoint(spot), heading);
    // The data goes in before the object is activated, so that it is there from the first active
    // moment.
    enemy.SetEnemyData(data);
    enemy.GetObject().SetActive(true);
    enemyInstances.emplace_back(enemy);
    enemy.GetObject().Deactivated.Subscribe(*this, [this] { SetRemainingEnemies(remainingEnemies - 1); });
}

// SpawnEnemies sets the count directly, so a wave that starts empty publishes nothing from here.
void Spawner::SetRemainingEnemies(int count) {
    remainingEnemies = count;
    if (remainingEnemies <= 0)
        GameEvents::Publish(GameEvents::SpawnEnemiesClear{this});
}
