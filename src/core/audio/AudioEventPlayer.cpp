/*
 * Plays an optional sound at each of four turns of the component's life, with an unset reference
 * meaning silence. It uses the Play that takes no source, which makes a separate object for the
 * sound, so the disable and destroy sounds do not depend on this object staying alive.
 */
#include "core/audio/AudioEventPlayer.h"

#include "core/audio/SimpleAudioEvent.h"

using namespace engine;

namespace {

void PlayIfSet(const Ref<SimpleAudioEvent>& event) {
    if (event)
        event->Play();
}

} // namespace

void AudioEventPlayer::Describe(TypeBuilder<AudioEventPlayer>& type) {
    type.Field("onStartAudioEvent", &AudioEventPlayer::onStartAudioEvent)
        .Field("onEnableAudioEvent", &AudioEventPlayer::onEnableAudioEvent)
        .Field("onDisableAudioEvent", &AudioEventPlayer::onDisableAudioEvent)
        .Field("onDestroyAudioEvent", &AudioEventPlayer::onDestroyAudioEvent);
}

void AudioEventPlayer::OnStart() {
    PlayIfSet(onStartAudioEvent);
}

void AudioEventPlayer::OnEnable() {
    PlayIfSet(onEnableAudioEvent);
}

void AudioEventPlayer::OnDisable() {
    PlayIfSet(onDisableAudioEvent);
}

void AudioEventPlayer::OnDestroy() {
    PlayIfSet(onDestroyAudioEvent);
}
