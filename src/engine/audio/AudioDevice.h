#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// OpenAL's device and context, with a limiter on the mix. There is one at a time.
class AudioDevice {
public:
    using BufferId = unsigned;
    using VoiceId = unsigned;

    /// The default sound device; null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when Render asks; null when the library has none.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The buffer lasts as long as the device.
    BufferId Upload(std::span<const float> samples);
    VoiceId StartVoice(BufferId buffer, bool loop, float gain, float pitch);
    void AdjustVoice(VoiceId voice, float gain, float pitch);
    bool IsSounding(VoiceId voice) const;
    void EndVoice(VoiceId voice);

    /// Of a loopback device: the next samples of the mix, in one channel.
    std::vector<float> Render(int sampleCount);

private:
    struct Handles;

    explicit AudioDevice(Handles opened);
    static std::unique_ptr<AudioDevice> Start(Handles opened, std::vector<int> attributes);

    std::unique_ptr<Handles> handles;
    std::vector<BufferId> buffers;
};

} // namespace engine
