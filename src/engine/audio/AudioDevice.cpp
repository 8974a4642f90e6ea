/*
 * Wraps OpenAL for one mixed output, either to the speakers or rendered on request. Both ways of
 * opening go through Start, which creates the context and makes it current, as the al calls need.
 * Samples go into a buffer with Upload, and voices then play that buffer until EndVoice. Voices
 * must end before the device is destroyed, since OpenAL refuses to delete a buffer that a source
 * still uses.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Synthesizer.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    std::unique_ptr<AudioDevice> speakers = Start({alcOpenDevice(nullptr)}, {});
    if (!speakers)
        Log::Notice("There is no sound device, so the game runs silent.");
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Start({alcLoopbackOpenDeviceSOFT(nullptr)}, {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate});
}

// Takes ownership of the opened device, which may be null, and closes it if no context can be
// made.
std::unique_ptr<AudioDevice> AudioDevice::Start(Handles opened, std::vector<int> attributes) {
    if (!opened.device)
        return nullptr;
    // OpenAL reads the attributes as pairs up to a 0, so callers pass theirs without that end
    // mark.
    for (const int attribute : {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0})
        attributes.push_back(attribute);
    opened.context = alcCreateContext(opened.device, attributes.data());
    if (!opened.context) {
        alcCloseDevice(opened.device);
        return nullptr;
    }
    alcMakeContextCurrent(opened.context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(opened));
}

AudioDevice::AudioDevice(Handles opened) : handles(std::make_unique<Handles>(opened)) {}

// The order matters: buffers are deleted while the context is current, the context is released
// before it is destroyed, and the device closes last.
AudioDevice::~AudioDevice() {
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

AudioDevice::BufferId AudioDevice::Upload(std::span<const float> samples) {
    BufferId& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples here, so the span need only last for this call.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 SampleRate);
    return buffer;
}

AudioDevice::VoiceId AudioDevice::StartVoice(BufferId buffer, bool loop, float gain, float pitch) {
    VoiceId voice = 0;
    alGenSources(1, &voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    // Set before playing, so that the first samples already have the right gain and pitch.
    AdjustVoice(voice, gain, pitch);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::AdjustVoice(VoiceId voice, float gain, float pitch) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
}

bool AudioDevice::IsSounding(VoiceId voice) const {
    // Stays as the answer if the query fails, so an invalid voice counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::EndVoice(VoiceId voice) {
    alSourceStop(voice);
    alDeleteSources(1, &voice);
}

std::vector<float> AudioDevice::Render(int sampleCount) {
    std::vector<float> samples(static_cast<std::size_t>(sampleCount));
    // The count is in frames; with the loopback's one float channel, a frame is one element of the
    // vector.
    alcRenderSamplesSOFT(handles->device, samples.data(), sampleCount);
    return samples;
}

} // namespace engine
