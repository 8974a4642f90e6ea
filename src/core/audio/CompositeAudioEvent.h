#pragma once

#include "core/audio/AudioEvent.h"

/// Plays one of several events, picked by weight.
class CompositeAudioEvent final : public AudioEvent {
public:
    struct CompositeEntry {
        static void Describe(engine::TypeBuilder<CompositeEntry>& type);

        engine::Ref<AudioEvent> Event;
        float Weight = 0;
    };

    static void Describe(engine::TypeBuilder<CompositeAudioEvent>& type);

    void Play(engine::AudioSource& source) const override;
    /// A composite only plays on a source that it is given.
    void Play() const override {}

private:
    std::vector<CompositeEntry> Entries;
};
