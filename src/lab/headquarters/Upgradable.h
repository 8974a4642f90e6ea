#pragma once

#include "core/GameEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// A piece of a headquarters that appears at some level of a track, and may rise with the levels after it.
class Upgradable final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Upgradable>& type);

    HeadQuarterType HqType() const { return hqType; }
    HQUpgradeType HqUpgradeType() const { return hqUpgradeType; }

    void Init();
    /// Shows or hides it for the saved level.
    void CheckActive();

private:
    void OnCreate() override;
    void OnUpgrade(const GameEvents::UpgradeHQ& upgrade);
    void RiseTo(int level);
    void PlayEntrance();

    HeadQuarterType hqType = HeadQuarterType::None;
    HQUpgradeType hqUpgradeType = HQUpgradeType::None;
    int turnOnAt = 0;
    engine::Ref<engine::SceneObject> spawnVfxPrefab; ///< Without one it appears with no show.
    float vfxYoffset = 0;                            ///< The effect's height in the world.
    bool moveUp = false;
    int maxMoveLevel = 0;
    float moveOffset = 0; ///< Its rise for each level.

    engine::Ref<engine::Animator> anim; ///< Its own, if it has one, with the trigger "BounceIn".
};
