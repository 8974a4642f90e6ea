/*
 * Plays the audio event on each tap while the component is enabled. The subscription made in
 * OnEnable is kept and disposed of in OnDisable; without that, enabling the component again would
 * add a second one and each tap would sound twice.
 */
#include "core/audio/ButtonAudioEvent.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/ui/Button.h"

using namespace engine;

void ButtonAudioEvent::Describe(TypeBuilder<ButtonAudioEvent>& type) {
    type.Required("button", &ButtonAudioEvent::button)
        .Required("audioEvent", &ButtonAudioEvent::audioEvent)
        .Operation("PlayAudio", &ButtonAudioEvent::PlayAudio);
}

void ButtonAudioEvent::PlayAudio() const {
    audioEvent->Play();
}

void ButtonAudioEvent::OnEnable() {
    presses = button->Tapped.Subscribe(*this, [this] { PlayAudio(); });
}

void ButtonAudioEvent::OnDisable() {
    presses.Dispose();
}
