#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

/// What an enemy or a prop leaves behind.
class LootInfo {
public:
    static void Describe(engine::TypeBuilder<LootInfo>& type);

    engine::Ref<engine::SceneObject> Loot() const { return loot; }
    int MINAmt() const { return minAmt; }
    int MAXAmt() const { return maxAmt; }

    /// Creates from MINAmt to MAXAmt copies of the loot, if there is any.
    void Drop(const engine::Vec3& position) const;

private:
    engine::Ref<engine::SceneObject> loot;
    int minAmt = 0;
    int maxAmt = 0;
};
