#pragma once

#include "engine/content/Asset.h"

namespace engine {
class AudioSource;
}

/// A sound effect that any component can play.
class AudioEvent : public engine::Asset {
public:
    virtual void Play(engine::AudioSource& source) const = 0;
    /// Plays on its own, outliving whoever asked.
    virtual void Play() const = 0;
};
