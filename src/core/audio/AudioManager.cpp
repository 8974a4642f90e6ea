/*
 * Turns mute requests into mixer levels, and keeps the player's choice apart from temporary
 * muting. The player's choice goes through Channel::Switch, which saves the flag and sets the
 * level together. Temporary muting sets levels alone, so the saved flags still tell what to bring
 * back afterwards. Init needs a live event bus, as it subscribes to six of its messages.
 */
#include "core/audio/AudioManager.h"

#include "core/GameEvents.h"
#include "core/progress/Strings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

/// A parameter of the mixer and the player's saved switch for it.
struct Channel {
    const char* parameter;
    const char* key;

    void Switch(AudioMixer& mixer, bool on) const {
        Settings::SetFlag(key, on);
        mixer.SetLevel(parameter, on ? 0 : AudioMixer::Silence);
    }

    // A channel saved as off is left alone, so it stays silent after an ad. A missing key counts
    // as on, in line with the default of 1 in Init.
    void RestoreIfSwitchedOn(AudioMixer& mixer) const {
        if (Settings::GetFlag(key, true))
            Switch(mixer, true);
    }
};

constexpr Channel Music{"Music", GameSystem::Strings::Prefs::MusicVolume};
constexpr Channel Effects{"Effects", GameSystem::Strings::Prefs::EffectsVolume};

} // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Required("masterMixer", &AudioManager::masterMixer)
        .Operation("MuteMusic", &AudioManager::MuteMusic)
        .Operation("UnmuteMusic", &AudioManager::UnmuteMusic)
        .Operation("MuteEffects", &AudioManager::MuteEffects)
        .Operation("UnmuteEffects", &AudioManager::UnmuteEffects)
        .Operation("MuteForAd", &AudioManager::MuteForAd)
        .Operation("UnmuteFromAd", &AudioManager::UnmuteFromAd);
}

void AudioManager::Init() {
    GameEvents::Receive<GameEvents::MuteMusic>().Subscribe(*this, [this] { MuteMusic(); });
    GameEvents::Receive<GameEvents::UnmuteMusic>().Subscribe(*this, [this] { UnmuteMusic(); });
    GameEvents::Receive<GameEvents::MuteEffect>().Subscribe(*this, [this] { MuteEffects(); });
    GameEvents::Receive<GameEvents::UnmuteEffect>().Subscribe(*this, [this] { UnmuteEffects(); });
    GameEvents::Receive<GameEvents::MuteAll>().Subscribe(*this, [this] { MuteAll(); });
    GameEvents::Receive<GameEvents::UnmuteAll>().Subscribe(*this, [this] { UnmuteAll(); });
    // Switch saves as well as applies, so a missing key is written as on here. Any stored number
    // but 0 counts as on.
    for (const Channel& channel : {Music, Effects})
        channel.Switch(*masterMixer, Settings::GetInt(channel.key, 1) != 0);
}

void AudioManager::MuteMusic() {
    Music.Switch(*masterMixer, false);
}

void AudioManager::UnmuteMusic() {
    Music.Switch(*masterMixer, true);
}

void AudioManager::MuteEffects() {
    Effects.Switch(*masterMixer, false);
}

void AudioManager::UnmuteEffects() {
    Effects.Switch(*masterMixer, true);
}

void AudioManager::MuteForAd() {
    masterMixer->SetLevel(Music.parameter, AudioMixer::Silence);
    masterMixer->SetLevel("SFXVolume", AudioMixer::Silence);
}

void AudioManager::UnmuteFromAd() {
    Effects.RestoreIfSwitchedOn(*masterMixer);
    Music.RestoreIfSwitchedOn(*masterMixer);
}

// Sets the levels directly: going through Switch would save both channels as off, and UnmuteAll
// would then restore neither.
void AudioManager::MuteAll() {
    masterMixer->SetLevel(Music.parameter, AudioMixer::Silence);
    masterMixer->SetLevel(Effects.parameter, AudioMixer::Silence);
}

void AudioManager::UnmuteAll() {
    Music.RestoreIfSwitchedOn(*masterMixer);
    Effects.RestoreIfSwitchedOn(*masterMixer);
}
