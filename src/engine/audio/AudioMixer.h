#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/Codec.h"

namespace engine {

/// Named levels in decibels that the game turns up and down: 0 is full level, Silence is nothing.
class AudioMixer final : public Asset {
public:
    static constexpr float Silence = -80;

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// False, changing nothing, when no such parameter is exposed.
    bool SetLevel(std::string_view parameter, float decibels);
    std::optional<float> Level(std::string_view parameter) const;

private:
    NamedList<float> parameters;
};

/// Where a source's sound goes: one exposed parameter of a mixer governs it.
class AudioMixerGroup final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    /// The factor on the samples, 0 to 1.
    float Gain() const;

private:
    void OnLoaded() override;

    Ref<AudioMixer> mixer;
    std::string parameter;
};

} // namespace engine
