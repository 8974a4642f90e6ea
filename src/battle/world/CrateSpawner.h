#pragma once

#include "engine/scene/Component.h"
#include "screens/giftbox/GiftRewardType.h"

namespace engine {
class Animator;
}

class Platform;
class SimpleAudioEvent;

/// A reward crate. It appears when its platform is cleared, and opens the gift box when the hero walks into it.
class CrateSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CrateSpawner>& type);

    /// For every step in which `other` is inside, so that a crate that rose under a fallen hero opens once it is
    /// revived.
    void OnCrateTriggerEnter(const engine::Collider& other);
    void CloseCrate();

    /// It has opened, or it closed unopened with the others: walking into it does nothing now.
    bool IsSpent() const { return activated; }
    const std::vector<GiftRewardType>& Rewards() const { return rewards; }
    bool RestoreHealthReward() const { return restoreHealthReward; }
    void SetRestoreHealthReward(bool value) { restoreHealthReward = value; }

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<Platform> platform;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::Animator> anim; ///< Has the states "Open" and "CrateClose".
    engine::Ref<SimpleAudioEvent> audioEvent;
    std::vector<GiftRewardType> rewards; ///< Cut to three at random.

    bool activated = false;
    bool restoreHealthReward = true;
};
