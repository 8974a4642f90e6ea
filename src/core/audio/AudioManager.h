#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioMixer;
}

/// Switches music and effects between full level and silence, for the player's saved choice and during ads.
class AudioManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioManager>& type);

    /// Listens to the mute messages and applies the saved switches.
    void Init();

    /// Each saves its switch.
    void MuteMusic();
    void UnmuteMusic();
    void MuteEffects();
    void UnmuteEffects();

    /// These leave the switches as they are: what the player turned off stays silent.
    void MuteForAd();
    void UnmuteFromAd();

private:
    engine::Ref<engine::AudioMixer> masterMixer;
};
