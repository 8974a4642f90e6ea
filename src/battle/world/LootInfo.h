#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Node;
class SceneObject;
struct ReadContext;
} // namespace engine

/// What an enemy or a prop leaves behind.
class LootInfo {
public:
    static void Describe(engine::TypeBuilder<LootInfo>& type);
    void Read(const engine::Node& node, const engine::ReadContext& context);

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
