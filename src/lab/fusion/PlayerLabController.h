#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}
class HeroData;

/// The lab's test subject, who gives way to the created hero. The hero is put under the first child of its parent.
class PlayerLabController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerLabController>& type);

    /// Run it on another object: it deactivates this one.
    engine::Routine SetHero(engine::Ref<HeroData> info);

private:
    void OnStart() override;

    engine::Ref<engine::Animator> anim;
};
