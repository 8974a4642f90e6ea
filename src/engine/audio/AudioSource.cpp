/*
 * Keeps the state of each source and a list, shared within the run, of the plays that have begun.
 * Play stamps the source with a rising number and records the pair; Stop just sets the number to
 * 0. The list is cleaned later by Sweep, which drops pairs whose source is gone, has ended or
 * carries another number.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Keeps the division in Play from a zero or negative pitch.
constexpr float SlowestPitch = 0.01f;

struct Started {
    /// Each with the number of its Play, which tells a source that has begun anew since.
    std::vector<std::pair<Ref<AudioSource>, std::uint64_t>> plays;
    std::size_t sweepAt = 0; ///< The size at which those that have ended are next removed.
    std::uint64_t count = 0;

    void Sweep() {
        std::erase_if(plays, [](const auto& play) {
            const auto& [source, number] = play;
            return !source || source->PlayNumber() != number || !source->IsPlaying();
        });
        // If 5 remain, Play sweeps next at 10, so the cost of sweeping stays small for each play.
        sweepAt = 2 * plays.size();
    }
};
} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop);
}

std::vector<AudioSource*> AudioSource::Playing() {
    Started& started = PerRun<Started>();
    // After the sweep no source in the list is null, and each appears once, with its latest
    // number.
    started.Sweep();
    std::vector<AudioSource*> playing;
    for (const auto& [source, number] : started.plays)
        playing.push_back(source.Get());
    return playing;
}

AudioClip* AudioSource::Clip() const {
    return clip.Get();
}

AudioMixerGroup* AudioSource::Output() const {
    return output.Get();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    Started& started = PerRun<Started>();
    if (started.plays.size() >= started.sweepAt)
        started.Sweep();
    // Counted up before use, so the first play is 1 and 0 is left to mean stopped.
    playNumber = ++started.count;
    started.plays.emplace_back(this, playNumber);
    // A clip of 2 seconds at pitch 0.5 ends 4 seconds from now. A later SetPitch does not move
    // this time.
    endTime = Time::RealNow() + clip->Length() / std::max(pitch, SlowestPitch);
}

bool AudioSource::IsPlaying() const {
    return playNumber != 0 && clip && (loop || Time::RealNow() < endTime);
}

float AudioSource::Gain() const {
    return Clamp01(volume) * (output ? output->Gain() : 1);
}

} // namespace engine
