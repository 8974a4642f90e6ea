#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float SlowestPitch = 0.01f;

struct Started {
    std::vector<Ref<AudioSource>> sources;
    std::uint64_t count = 0;
};
} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

std::vector<AudioSource*> AudioSource::Playing() {
    std::vector<AudioSource*> playing;
    for (const Ref<AudioSource>& source : PerRun<Started>().sources)
        if (source && source->IsPlaying())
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
    Stop();
    Started& started = PerRun<Started>();
    std::erase_if(started.sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    started.sources.emplace_back(this);
    playNumber = ++started.count;
    endTime = Time::RealNow() + clip->Length() / std::max(pitch, SlowestPitch);
}

bool AudioSource::IsPlaying() const {
    return playNumber != 0 && clip && (loop || Time::RealNow() < endTime);
}

float AudioSource::Gain() const {
    return Clamp01(volume) * (output ? output->Gain() : 1);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace engine
