/*
 * Declares a component that ties one button to one sound for as long as it is enabled.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}
class SimpleAudioEvent;

/// Plays a sound when a button is pressed.
class ButtonAudioEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonAudioEvent>& type);

    void PlayAudio() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // This and audioEvent are registered as Required, since both are dereferenced without a null
    // test.
    engine::Ref<engine::Button> button;
    engine::Ref<SimpleAudioEvent> audioEvent;
    engine::Subscription presses;
};
