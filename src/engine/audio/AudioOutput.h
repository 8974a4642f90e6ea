#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/base/Ref.h"

#include <future>
#include <stop_token>

namespace engine {

class AudioClip;
class AudioSource;

/// Makes the playing sources heard. A clip is synthesised when it is first played: a looping or costly one on a worker
/// thread, so that music starts a moment late and holds up no frame. In a burst of one sound only the first few are
/// heard. Its end stops the synthesis under way.
class AudioOutput {
public:
    static constexpr std::size_t MaxVoices = 24;
    static constexpr int MaxVoicesOfClip = 3;
    /// Seconds. Copies that start closer together than this only make one louder sound.
    static constexpr float ShortestRepeat = 0.045f;
    /// Of the synthesis cost (samples) that a short sound may take on the game's thread at its first play. Above it,
    /// the first play is missed rather than the frame held up.
    static constexpr double MostCostInAFrame = 1e7;

    /// Without a device it stays silent.
    explicit AudioOutput(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {}
    ~AudioOutput();

    /// After each frame.
    void Update();
    /// While the game is in the background.
    void SetMuted(bool on);
    std::size_t VoiceCount() const { return voices.size(); }

private:
    struct Sound {
        Ref<AudioClip> clip;
        std::future<std::vector<float>> synthesis; ///< Valid until its samples are in the buffer.
        AudioDevice::BufferId buffer = 0;
        float nextStart = 0; ///< Real time.
    };

    struct Voice {
        Ref<AudioSource> source;
        std::uint64_t playNumber = 0;
        AudioDevice::VoiceId id = 0;
        AudioDevice::BufferId buffer = 0;
    };

    void FollowVoices();
    void Start(AudioSource& source);
    /// Null while it is being synthesised.
    Sound* Prepare(const AudioSource& source);
    bool HasRoomFor(const Sound& sound) const;
    float GainOf(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> device;
    std::stop_source ending; ///< Asked to stop at the end, so that no synthesis under way holds it up.
    std::vector<Sound> sounds;
    std::vector<Voice> voices;
    std::uint64_t latestPlayNumber = 0;
    bool muted = false;
};

} // namespace engine
