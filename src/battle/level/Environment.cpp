/*
 * Finds the current environment, remembered between calls while it stays active, and picks out
 * those of its enemies that are alive and in reach.
 */
#include "battle/level/Environment.h"

#include "battle/actors/Enemy.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace Torvane {

void Environment::Describe(TypeBuilder<Environment>& /*type*/) {}

Environment* Environment::Current() {
    Ref<Environment>& known = PerRun<Ref<Environment>>();
    if (!known || !known->GetObject().IsActive())
        known = FindFirst<Environment>();
    return known.Get();
}

std::vector<Enemy*> Environment::LivingEnemiesWithin(const Vec3& origin, float radius) const {
    std::vector<Enemy*> found;
    LivingEnemiesWithin(origin, radius, found);
    return found;
}

// Appends without clearing, so a list that is used again has to be emptied by its owner. An enemy
// exactly at the radius counts.
void Environment::LivingEnemiesWithin(const Vec3& origin, float radius, std::vector<Enemy*>& found) const {
    for (const Ref<Enemy>& enemy : activeEnemies)
        if (enemy && enemy->IsAlive() && glm::distance(origin, enemy->Position()) <= radius)
            found.push_back(enemy.Get());
}

} // namespace Torvane
