#pragma once

#include "engine/scene/Component.h"

class Enemy;

namespace Torvane {

/// A place where battles are fought. Targets are searched among its enemies.
class Environment : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Environment>& type);

    /// The scene's first environment, or null. Cheap enough to ask for every shot.
    static Environment* Current();

    /// In the order they appeared.
    const std::vector<engine::Ref<Enemy>>& ActiveEnemies() const { return activeEnemies; }
    /// Those of them that are alive and no farther than `radius`.
    std::vector<Enemy*> LivingEnemiesWithin(const engine::Vec3& origin, float radius) const;
    /// The same, added to `found`, for a caller that keeps its list from frame to frame.
    void LivingEnemiesWithin(const engine::Vec3& origin, float radius, std::vector<Enemy*>& found) const;

protected:
    std::vector<engine::Ref<Enemy>> activeEnemies;
};

} // namespace Torvane
