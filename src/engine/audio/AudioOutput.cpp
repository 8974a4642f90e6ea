/*
 * Matches the voices on the device to the sources that play, once per Update. Clips become sounds,
 * whose samples come from the SoundMaker and are uploaded once; each voice then plays a sound's
 * buffer for one Play of a source. Play numbers tie the two together: a changed number ends the
 * old voice, and a number above the latest seen starts a new one.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

AudioOutput::~AudioOutput() {
    for (const Voice& voice : voices)
        device->EndVoice(voice.id);
}

void AudioOutput::Update() {
    if (!device)
        return;
    // Finished samples go in first, so that a loop waiting for them can start in this update.
    // Ended voices go next, so that they don't take up room.
    MakeAhead();
    FollowVoices();
    for (AudioSource* source : AudioSource::Playing()) {
        // A short sound has one chance; a loop is tried until it sounds.
        const std::uint64_t number = source->PlayNumber();
        // If the latest is 7, a source with number 8 starts, while one with 6 starts only if it
        // loops and has no voice.
        if (number > latestPlayNumber || (source->Loops() && !std::ranges::count(voices, number, &Voice::playNumber)))
            Start(*source);
        latestPlayNumber = std::max(latestPlayNumber, number);
    }
}

void AudioOutput::SetMuted(bool on) {
    muted = on;
    FollowVoices();
}

void AudioOutput::MakeAhead() {
    const std::vector<Ref<AudioClip>>& loaded = AudioClip::Loaded();
    for (; clipsAsked < loaded.size(); ++clipsAsked)
        if (AudioClip* clip = loaded[clipsAsked].Get(); clip && clip->SynthesisCost() <= MostCostInAFrame) {
            const Sound& sound = SoundOf(*clip);
            if (!sound.buffer)
                maker.Ask(sound.key, *clip);
        }
    // Costly clips that Prepare asked for arrive here too, and the next Prepare then finds their
    // buffer.
    for (auto& [key, samples] : maker.TakeMade())
        if (const auto sound = std::ranges::find(sounds, key, &Sound::key); sound != sounds.end() && !sound->buffer)
            sound->buffer = device->Upload(samples);
}

void AudioOutput::FollowVoices() {
    std::erase_if(voices, [this](const Voice& voice) {
        // Stop sets the number to 0 and Play gives a new one, so either ends this voice.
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
    // Prepared before the check for room, so a sound that finds none has still been made for
    // later. Loops skip that check.
    Sound* sound = Prepare(source);
    if (!sound || (!source.Loops() && !HasRoomFor(*sound)))
        return;
    sound->nextStart = Time::RealNow() + ShortestRepeat;
    const AudioDevice::VoiceId id = device->StartVoice(sound->buffer, source.Loops(), GainOf(source), source.Pitch());
    voices.push_back({source, source.PlayNumber(), id, sound->buffer});
}

// The reference holds only until another sound is added, since the vector may move its elements.
AudioOutput::Sound& AudioOutput::SoundOf(AudioClip& clip) {
    auto sound = std::ranges::find_if(sounds, [&](const Sound& known) { return known.clip == &clip; });
    if (sound != sounds.end())
        return *sound;
    // Sounds are only ever appended, so one more than the last key is unused.
    const SoundMaker::Key key = sounds.empty() ? 1 : sounds.back().key + 1;
    return sounds.emplace_back(Sound{clip, key});
}

// The source must have a clip, as those from AudioSource::Playing do. A cheap sound that doesn't
// loop is made or waited for now; loops and costly clips are queued and give null until done.
AudioOutput::Sound* AudioOutput::Prepare(const AudioSource& source) {
    AudioClip& clip = *source.Clip();
    Sound& sound = SoundOf(clip);
    if (!sound.buffer) {
        if (!source.Loops() && clip.SynthesisCost() <= MostCostInAFrame)
            sound.buffer = device->Upload(maker.Take(sound.key, clip));
        else if (std::optional<std::vector<float>> samples = maker.TakeIfMade(sound.key, clip))
            sound.buffer = device->Upload(*samples);
        else
            return nullptr;
    }
    return &sound;
}

bool AudioOutput::HasRoomFor(const Sound& sound) const {
    return voices.size() < MaxVoices && Time::RealNow() >= sound.nextStart &&
           std::ranges::count(voices, sound.buffer, &Voice::buffer) < MaxVoicesOfClip;
}

float AudioOutput::GainOf(const AudioSource& source) const {
    return muted ? 0 : source.Gain();
}

} // namespace engine
