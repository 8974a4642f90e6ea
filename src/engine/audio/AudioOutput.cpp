#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

AudioOutput::~AudioOutput() {
    ending.request_stop();
    for (const Voice& voice : voices)
        device->EndVoice(voice.id);
}

void AudioOutput::Update() {
    if (!device)
        return;
    FollowVoices();
    for (AudioSource* source : AudioSource::Playing()) {
        // A short sound has one chance; a loop is tried until it sounds.
        const std::uint64_t number = source->PlayNumber();
        if (number > latestPlayNumber || (source->Loops() && !std::ranges::count(voices, number, &Voice::playNumber)))
            Start(*source);
        latestPlayNumber = std::max(latestPlayNumber, number);
    }
}

void AudioOutput::SetMuted(bool on) {
    muted = on;
    FollowVoices();
}

void AudioOutput::FollowVoices() {
    std::erase_if(voices, [this](const Voice& voice) {
        const bool goesOn =
            voice.source && voice.source->PlayNumber() == voice.playNumber && device->IsSounding(voice.id);
        if (goesOn)
            device->AdjustVoice(voice.id, GainOf(*voice.source), voice.source->Pitch());
        else
            device->EndVoice(voice.id);
        return !goesOn;
    });
}

void AudioOutput::Start(AudioSource& source) {
    Sound* sound = Prepare(source);
    if (!sound || (!source.Loops() && !HasRoomFor(*sound)))
        return;
    sound->nextStart = Time::RealNow() + ShortestRepeat;
    const AudioDevice::VoiceId id = device->StartVoice(sound->buffer, source.Loops(), GainOf(source), source.Pitch());
    voices.push_back({source, source.PlayNumber(), id, sound->buffer});
}

AudioOutput::Sound* AudioOutput::Prepare(const AudioSource& source) {
    AudioClip& clip = *source.Clip();
    auto sound = std::ranges::find_if(sounds, [&](const Sound& known) { return known.clip == &clip; });
    if (sound == sounds.end()) {
        const bool inAFrame = !source.Loops() && clip.SynthesisCost() <= MostCostInAFrame;
        const std::launch when = inAFrame ? std::launch::deferred : std::launch::async;
        sound = sounds.insert(sound, {clip, std::async(when, &Synthesize, Score(clip), ending.get_token())});
    }
    if (sound->synthesis.valid()) {
        if (sound->synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return nullptr;
        sound->buffer = device->Upload(sound->synthesis.get());
    }
    return &*sound;
}

bool AudioOutput::HasRoomFor(const Sound& sound) const {
    return voices.size() < MaxVoices && Time::RealNow() >= sound.nextStart &&
           std::ranges::count(voices, sound.buffer, &Voice::buffer) < MaxVoicesOfClip;
}

float AudioOutput::GainOf(const AudioSource& source) const {
    return muted ? 0 : source.Gain();
}

} // namespace engine
