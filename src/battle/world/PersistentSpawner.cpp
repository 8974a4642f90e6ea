/*
 * Spawns templates at random points of a box. While unlocked, each frame runs the cooldown down,
 * and when it is used up draws a new one and spawns. Timed and direct calls end in the indexed
 * Spawn, which keeps the count and sets the lock.
 */
#include "battle/world/PersistentSpawner.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

void PersistentSpawner::Describe(TypeBuilder<PersistentSpawner>& type) {
    type.Required("objects", &PersistentSpawner::objects)
        .Required("boxCollider", &PersistentSpawner::boxCollider)
        .Field("alignWithForward", &PersistentSpawner::alignWithForward)
        .Field("persistent", &PersistentSpawner::persistent)
        .Field("count", &PersistentSpawner::count)
        .Limit(FieldLimit::NotNegative)
        .Field("spawnOrder", &PersistentSpawner::spawnOrder)
        .Field("minPeriod", &PersistentSpawner::minPeriod)
        .Limit(FieldLimit::Positive)
        .Field("maxPeriod", &PersistentSpawner::maxPeriod)
        .Limit(FieldLimit::Positive)
        .Field("locked", &PersistentSpawner::locked)
        .Operation("Restart", &PersistentSpawner::Restart)
        .Operation("ResetCooldown", &PersistentSpawner::ResetCooldown)
        .Operation("Spawn", static_cast<SceneObject* (PersistentSpawner::*)()>(&PersistentSpawner::Spawn))
        .Operation("SpawnHelper", &PersistentSpawner::SpawnHelper)
        .Operation("SetLocked", &PersistentSpawner::SetLocked);
}

void PersistentSpawner::Restart() {
    locked = false;
    spawnCount = 0;
    ResetCooldown();
}

void PersistentSpawner::ResetCooldown() {
    coolDown = Random::Range(minPeriod, maxPeriod);
}

void PersistentSpawner::OnFrame() {
    SetCount(count);
    if (locked)
        return;
    if (coolDown > 0) {
        // The frame that crosses zero still returns, so the spawn comes one frame later.
        coolDown -= Time::Delta();
        return;
    }
    // Drawn before the spawn, so a cooldown set by a listener of OnObjectSpawn stands.
    ResetCooldown();
    Spawn();
}

SceneObject* PersistentSpawner::Spawn() {
    const int templates = static_cast<int>(objects.size());
    if (spawnOrder == SpawnOrder::Random)
        return Spawn(Random::Range(0, templates));
    SceneObject* spawned = Spawn(sequentialCount);
    // Three templates go 0, 1, 2, 0. The place moves on even when the count refused the spawn.
    if (++sequentialCount == templates)
        sequentialCount = 0;
    return spawned;
}

SceneObject* PersistentSpawner::Spawn(int index) {
    // The lock comes with the first refused call, not the last success: a count of 2 spawns twice,
    // and the third call locks and returns null.
    if (count >= 0 && spawnCount >= count) {
        locked = true;
        return nullptr;
    }
    spawnCount = count >= 0 ? spawnCount + 1 : 0;

    const Quat rotation = alignWithForward ? boxCollider->GetTransform().Rotation() : NoRotation;
    SceneObject& spawned = Instantiate(*objects.at(static_cast<std::size_t>(index)), GetRandomPosition(), rotation);
    OnObjectSpawn.Raise(&spawned, this);
    // This follows the event, so a handler that calls Restart does not keep a spawner that is not
    // persistent unlocked.
    if (!persistent)
        locked = true;
    return &spawned;
}

// Neither cooldown nor lock is checked. With 2 left in the count, an amount of 5 creates two.
void PersistentSpawner::SpawnHelper(int amount) {
    for (int i = 0; i < amount; ++i)
        Spawn();
}

Vec3 PersistentSpawner::GetRandomPosition() const {
    // Points are drawn in local space and then transformed: a size of 4 gives -2 to 2 on that
    // axis.
    const Vec3 half = boxCollider->Size() / 2.0f;
    return boxCollider->GetTransform().TransformPoint(
        {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z)});
}
