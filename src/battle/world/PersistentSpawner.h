/*
 * Declares a spawner that runs on its own timer but can also be locked, restarted or fired from
 * outside.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

/// Creates objects inside a box, at random intervals.
class PersistentSpawner final : public engine::Component {
public:
    enum class SpawnOrder { Random = 0, Sequential = 1 };
    // Differs from a count of 0, which allows no spawn at all.
    static constexpr int NoLimit = -1;

    static void Describe(engine::TypeBuilder<PersistentSpawner>& type);

    // Lifts the lock, clears the spawn count and draws a new cooldown, but leaves the place in the
    // sequence.
    void Restart();
    void ResetCooldown();
    /// Null once `count` is used up.
    engine::SceneObject* Spawn();
    // The index must lie within `objects`. This skips the spawn order, yet still uses up the
    // count.
    engine::SceneObject* Spawn(int index);
    void SpawnHelper(int amount);
    engine::Vec3 GetRandomPosition() const;

    int SpawnCount() const { return spawnCount; }
    // Lowering this makes room under the count, but a spawner that has already locked itself must
    // be unlocked too.
    void SetSpawnCount(int value) { spawnCount = value; }
    int Count() const { return count; }
    void SetCount(int value) { count = std::max(value, NoLimit); }
    bool Persistent() const { return persistent; }
    void SetPersistent(bool value) { persistent = value; }
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    float MINPeriod() const { return minPeriod; }
    void SetMINPeriod(float seconds) { minPeriod = std::max(seconds, 0.0f); }
    float MAXPeriod() const { return maxPeriod; }
    void SetMAXPeriod(float seconds) { maxPeriod = std::max(seconds, 0.0f); }

    // Raised after the object is created, before Spawn returns it.
    engine::Signal<engine::SceneObject*, PersistentSpawner*> OnObjectSpawn;

private:
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Ref<engine::BoxCollider> boxCollider;
    bool alignWithForward = false;
    bool persistent = true; ///< Otherwise it locks itself after one spawn.
    int count = NoLimit;
    SpawnOrder spawnOrder = SpawnOrder::Random;
    float minPeriod = 0.5f; ///< Seconds.
    float maxPeriod = 2;
    bool locked = false;

    float coolDown = 0;
    // Stays 0 while there is no limit.
    int spawnCount = 0;
    // The next template in sequential order.
    int sequentialCount = 0;
};

ENGINE_ENUM(PersistentSpawner::SpawnOrder, Random, Sequential)
