/*
 * Sets up an audio source with a random clip, volume and pitch, and plays it. The Play without a
 * source makes a temporary object with a source of its own, hands that to the other Play and
 * schedules the object's destruction.
 */
#include "core/audio/SimpleAudioEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "library/Collections.h"

using namespace engine;

namespace {
constexpr MinMaxRangeAttribute VolumeBounds{0, 1};
constexpr MinMaxRangeAttribute PitchBounds{0, 4};
/// A one-shot's object lasts this many lengths of its clip.
constexpr float OneShotLifetime = 1.05f;
} // namespace

void SimpleAudioEvent::Describe(TypeBuilder<SimpleAudioEvent>& type) {
    type.Field("clips", &SimpleAudioEvent::clips)
        .Field("volume", &SimpleAudioEvent::volume)
        .Field("pitch", &SimpleAudioEvent::pitch)
        .Field("audioMixerGroup", &SimpleAudioEvent::audioMixerGroup);
}

void SimpleAudioEvent::OnLoaded() {
    // Holds also wants the minimum to be no greater than the maximum, so a volume of [0.8, 0.2] is
    // refused although both ends lie within 0 to 1.
    if (!VolumeBounds.Holds(volume) || !PitchBounds.Holds(pitch))
        throw std::invalid_argument("volume must be a range within 0 to 1, and pitch one within 0 to 4");
}

void SimpleAudioEvent::Play(AudioSource& source) const {
    if (clips.empty())
        return;
    source.SetClip(KestroLibrary::Collections::RandomItem(clips));
    source.SetVolume(volume.Draw());
    source.SetPitch(pitch.Draw());
    source.SetOutput(audioMixerGroup);
    source.Play();
}

void SimpleAudioEvent::Play() const {
    std::string name = SceneObject::SpareName();
    name.append(Name()).append("_AudioEvent");
    SceneObject& object = CreateObject(std::move(name));
    AudioSource& source = object.AddComponent<AudioSource>();
    Play(source);
    // The clip is read back from the source because it was drawn inside Play. With no clips it is
    // null, and the object is destroyed without a delay.
    Destroy(object, source.Clip() ? source.Clip()->Length() * OneShotLifetime : 0);
}
