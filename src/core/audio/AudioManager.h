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

    /// Silences the mixer's "Music" and, where it has one, its "SFXVolume". Ads use the MuteAll message instead.
    void MuteForAd();
    /// What the player turned off stays silent.
    void UnmuteFromAd();

private:
    /// These leave the saved switches as they are.
    void MuteAll();
    void UnmuteAll();

    engine::Ref<engine::AudioMixer> masterMixer;
};
