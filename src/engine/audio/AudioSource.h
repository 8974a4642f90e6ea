#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time, in real time and from no particular place. It starts when it is enabled and
/// falls silent when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);
    /// Those that play now, in the order they began.
    static std::vector<AudioSource*> Playing();

    AudioClip* Clip() const;
    void SetClip(Ref<AudioClip> newClip) { clip = newClip; }
    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = newVolume; }
    /// A factor on the speed.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }
    AudioMixerGroup* Output() const;
    void SetOutput(Ref<AudioMixerGroup> group) { output = group; }
    bool Loops() const { return loop; }

    /// From the start. Does nothing without a clip or while disabled.
    void Play();
    void Stop() { playNumber = 0; }
    bool IsPlaying() const;

    /// The volume times the group's gain.
    float Gain() const;
    /// Rises with every Play of any source, so that the output can tell one from the next.
    std::uint64_t PlayNumber() const { return playNumber; }

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    std::uint64_t playNumber = 0;
    float endTime = 0; ///< Real time.
};

} // namespace engine
