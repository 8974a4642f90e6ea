#pragma once

#include "engine/scene/Component.h"

class SimpleAudioEvent;

/// Lets the hero on its object show how the battle goes: it cries out at a hit, lies down until it is revived (the
/// animator's bool "Down") and cheers at a win (its bool "Victory").
class HeroReactions final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroReactions>& type);

private:
    void OnStart() override;

    engine::Ref<SimpleAudioEvent> hurtSound;
};
