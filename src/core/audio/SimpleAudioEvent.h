#pragma once

#include "core/audio/AudioEvent.h"
#include "core/audio/RangedFloat.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
} // namespace engine

/// Plays one of its clips at a random volume and pitch.
class SimpleAudioEvent final : public AudioEvent {
public:
    static void Describe(engine::TypeBuilder<SimpleAudioEvent>& type);

    void Play(engine::AudioSource& source) const override;
    /// Plays on a scene object that removes itself when the clip is over.
    void Play() const override;

private:
    void OnLoaded() override;

    std::vector<engine::Ref<engine::AudioClip>> clips;
    RangedFloat volume{1, 1};
    RangedFloat pitch{1, 1};
    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;
};
