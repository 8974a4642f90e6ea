/*
 * Checks a sound's description as it loads and lists, for the current run, the clips that passed.
 * OnLoaded tests the fields, then the length and synthesis cost that Score derives from them, and
 * only then appends the clip to the shared LoadedClips. AudioOutput walks that list by index
 * through Loaded. CheckWritten compares the step counts of the layers' patterns and reports a
 * misfit at its place in the content.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float MaxSeconds = 300;
constexpr float MaxHertz = 20000;
/// Samples that synthesis may compute: about three times the longest tune, and a second or two of one core.
constexpr double MaxSynthesisCost = 1e8;

/// Seconds, of all the short clips that one run loads, which are all made ahead and kept: six times ours, some 21 MB.
constexpr double MostSecondsMadeAhead = 120;

// AudioOutput remembers how far it has read by position, so clips are added at the end and stay in
// the list.
struct LoadedClips {
    std::vector<Ref<AudioClip>> clips;
    // It only grows within a run: a clip that is unloaded later gives no seconds back.
    double secondsMadeAhead = 0;
};

void RequireWithin(std::string_view what, std::initializer_list<float> values, float min, float max) {
    // The test is negated so that a NaN, which fails both comparisons, is refused too.
    for (const float value : values)
        if (!(value >= min && value <= max))
            throw std::invalid_argument(fmt::format("{} must be from {} to {}, not {}", what, min, max, value));
}
} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Required("layers", &AudioClip::layers)
        .Field("tempo", &AudioClip::tempo)
        .Field("stepsPerBeat", &AudioClip::stepsPerBeat)
        .Field("echoTime", &AudioClip::echoTime)
        .Field("seamless", &AudioClip::seamless);
}

const std::vector<Ref<AudioClip>>& AudioClip::Loaded() {
    return PerRun<LoadedClips>().clips;
}

void AudioClip::OnLoaded() {
    // A lower bound of 1 on both keeps the divisor in StepSeconds above zero.
    RequireWithin("tempo and stepsPerBeat", {tempo, static_cast<float>(stepsPerBeat)}, 1, 1000);
    RequireWithin("echoTime", {echoTime}, 0, 1);
    for (const auto& [name, layer] : layers) {
        RequireWithin(name + ": times",
                      {layer.start, layer.length, layer.sweepTime, layer.attack, layer.decay, layer.release}, 0,
                      MaxSeconds);
        RequireWithin(name + ": pitches and cutoffs", {layer.pitch, layer.lowPass, layer.highPass}, 0, MaxHertz);
        // Sweeps are factors, so they must stay above zero; 1 leaves the pitch or cutoff as it is.
        RequireWithin(name + ": sweeps", {layer.sweep, layer.filterSweep}, 0.001f, 1000);
        RequireWithin(name + ": intervals", {layer.vibrato, layer.detune}, -48, 48);
    }
    // Times that pass one by one can still add up to more than MaxSeconds. The lower bound also
    // refuses a sound without layers, whose length is 0.
    RequireWithin("the length in seconds", {Length()}, 0.001f, MaxSeconds);
    if (const double cost = SynthesisCost(); !(cost <= MaxSynthesisCost))
        throw std::invalid_argument(fmt::format(
            "it would take {:.3g} samples to synthesise, and {:.3g} is the most: fewer or shorter layers and notes",
            cost, MaxSynthesisCost));
    LoadedClips& loaded = PerRun<LoadedClips>();
    // The same limit by which AudioOutput::MakeAhead picks its clips, so the total counts what is
    // made ahead.
    if (SynthesisCost() <= AudioOutput::MostCostInAFrame) {
        // Tested before adding, so that a refused clip leaves the total as it was.
        if (loaded.secondsMadeAhead + Length() > MostSecondsMadeAhead)
            throw std::invalid_argument(fmt::format(
                "with the short sounds loaded before it, it would make {:.4g} seconds of sound ahead of play, and {} "
                "is the most: fewer or shorter sounds",
                loaded.secondsMadeAhead + Length(), MostSecondsMadeAhead));
        loaded.secondsMadeAhead += Length();
    }
    loaded.clips.emplace_back(*this);
}

void AudioClip::CheckWritten(const Node& fields) const {
    // Each pattern starts again where it ends, so one that the longest is not a whole number of would fall out of step.
    const auto longest = std::ranges::max_element(
        layers, [](const auto& one, const auto& other) { return one.value.notes.steps < other.value.notes.steps; });
    if (longest == layers.end())
        return;
    // With a longest pattern of 16 steps, layers of 8 or 4 pass, while one of 6 fails because 16 %
    // 6 is 4. Layers without notes have 0 steps and are skipped, which also avoids a division by
    // zero.
    for (const auto& [name, layer] : layers)
        if (layer.notes.steps > 0 && longest->value.notes.steps % layer.notes.steps != 0)
            fields["layers"][longest->name]["notes"].Fail(fmt::format(
                "the layer '{}' has {} steps, which the {} of the layer '{}' is not a whole number of: one would fall "
                "out of step with the other",
                name, layer.notes.steps, longest->value.notes.steps, longest->name));
}

} // namespace engine
