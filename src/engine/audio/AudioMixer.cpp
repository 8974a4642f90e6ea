/*
 * Holds named decibel levels and turns them into factors for the sources. A group looks its
 * parameter up in the mixer at each call of Gain, so a new level takes effect at the next one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace engine {

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    for (Named<float>& exposed : parameters) {
        if (exposed.name == parameter) {
            exposed.value = decibels;
            return true;
        }
    }
    return false;
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
    const float* level = parameters.Find(parameter);
    return level ? std::optional(*level) : std::nullopt;
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Required("mixer", &AudioMixerGroup::mixer).Required("parameter", &AudioMixerGroup::parameter);
}

float AudioMixerGroup::Gain() const {
    const float decibels = mixer->Level(parameter).value_or(0);
    // -20 dB gives 0.1, and levels above 0 dB are held at 1. At Silence the result is exactly 0,
    // not the 0.0001 of the formula.
    return decibels <= AudioMixer::Silence ? 0 : Clamp01(std::pow(10.0f, decibels / 20));
}

void AudioMixerGroup::OnLoaded() {
    if (!mixer->Level(parameter))
        throw std::invalid_argument("the mixer exposes no parameter '" + parameter + "'");
}

} // namespace engine
