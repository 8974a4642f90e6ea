/*
 * Registers the audio assets and the source component as types, in one call.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void InstallAudio(Engine&) {
    RegisterTypes<AudioClip, AudioMixer, AudioMixerGroup, AudioSource>();
}

} // namespace engine
