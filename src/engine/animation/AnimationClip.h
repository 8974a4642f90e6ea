#pragma once

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// Properties that change over time, and operations called on the way. docs/animation.md has the format.
class AnimationClip final : public Asset {
public:
    struct Event {
        float time = 0;
        Node call; ///< As a BoundCall reads it.
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Seconds.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<Event>& Events() const { return calls; }

private:
    void OnLoaded() override;
    void ReadEvents();
    float NaturalLength() const;

    float length = 0; ///< When left out: up to the last key or event.
    bool loop = false;
    Ease ease = Ease::Smooth;
    Node keys;
    Node events;

    std::vector<Track> tracks;
    std::vector<Event> calls;
};

} // namespace engine
