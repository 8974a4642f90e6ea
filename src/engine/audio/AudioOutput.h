#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundMaker.h"
#include "engine/base/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;

/// Makes the playing sources heard. Short sounds are made ahead: as soon as a clip has loaded, a worker synthesises it,
/// and the output picks up the finished samples after a frame, so that its first play holds up no frame. A play that
/// comes first waits for that one clip, or makes it at once if the worker has not begun it. A costly clip, such as a
/// tune, is made on the worker when it is first played, so that music starts a moment late, and a short costly one
/// misses that play. In a burst of one sound only the first few are heard.
class AudioOutput {
public:
    static constexpr std::size_t MaxVoices = 24;
    static constexpr int MaxVoicesOfClip = 3;
    /// Seconds. Copies that start closer together than this only make one louder sound.
    static constexpr float ShortestRepeat = 0.045f;
    /// Of the synthesis cost (samples) of a clip that is made ahead, and that a first play may wait for. Above it, the
    /// first play is missed rather than the frame held up.
    static constexpr double MostCostInAFrame = 1e7;

    /// Without a device it stays silent.
    explicit AudioOutput(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {}
    ~AudioOutput();

    /// After each frame.
    void Update();
    /// While the game is in the background.
    void SetMuted(bool on);
    std::size_t VoiceCount() const { return voices.size(); }
    /// Whether clips that have loaded are still being made ahead.
    bool IsMakingAhead() const { return maker.IsBusy(); }

private:
    struct Sound {
        Ref<AudioClip> clip;
        SoundMaker::Key key = 0;
        AudioDevice::BufferId buffer = 0; ///< 0 until its samples are in.
        float nextStart = 0;              ///< Real time.
    };

    struct Voice {
        Ref<AudioSource> source;
        std::uint64_t playNumber = 0;
        AudioDevice::VoiceId id = 0;
        AudioDevice::BufferId buffer = 0;
    };

    /// Asks for the clips loaded since, and uploads what is made.
    void MakeAhead();
    void FollowVoices();
    void Start(AudioSource& source);
    Sound& SoundOf(AudioClip& clip);
    /// Null while it is being synthesised.
    Sound* Prepare(const AudioSource& source);
    bool HasRoomFor(const Sound& sound) const;
    float GainOf(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> device;
    std::vector<Sound> sounds;
    std::vector<Voice> voices;
    std::uint64_t latestPlayNumber = 0;
    std::size_t clipsAsked = 0; ///< Of AudioClip::Loaded.
    bool muted = false;
    SoundMaker maker; ///< Last, so that it stops before the rest goes.
};

} // namespace engine
