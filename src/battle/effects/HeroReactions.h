#pragma once

#include "engine/scene/Component.h"

class SimpleAudioEvent;

/// Lets the hero on its object show how the battle goes: it flinches at a hit (the animator's trigger "Hit") and
/// cheers at a win (its bool "Victory").
class HeroReactions final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroReactions>& type);

private:
    void OnStart() override;
    void Flinch() const;
    void Cheer() const;

    engine::Ref<SimpleAudioEvent> hurtSound;
};
