/*
 * Renders each layer of a score into one shared track. A layer without a pattern is a single note;
 * otherwise MixPattern repeats the pattern to the end of the score, playing each distinct pitch
 * and length once and reusing its samples. PlayNote runs the oscillators, then the filters, then
 * the envelope, sample by sample, with phases and filter states that start afresh for each note.
 * Mix adds the note and its echoes to the track, and scaling to the peak has to wait until the
 * last layer is in.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/Score.h"
#include "engine/math/Random.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

using Samples = std::vector<float>;

constexpr float SampleSeconds = 1.0f / SampleRate;
/// Cycles a sample; safely below the half at which a tone folds back.
constexpr float HighestRate = 0.45f;
/// The loudest sample of every sound is scaled to this.
constexpr float Peak = 0.8f;
std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * SampleRate));
}

// The frequency factor of an interval: 12 gives 2, -12 gives 0.5 and 0 gives 1.
float Semitones(float count) {
    return std::exp2(count / 12);
}

float Sine(float cycles) {
    return std::sin(2 * Pi * cycles);
}

float Fraction(float value) {
    return value - std::floor(value);
}

class Oscillator {
public:
    explicit Oscillator(const SoundLayer& layer) : layer(layer) {}

    /// `rate` is in cycles a sample, and `level` is the envelope.
    float Next(float rate, float level) {
        // Saw relies on this cap too: below a rate of 0.5 its two rounded zones cannot overlap.
        rate = std::min(rate, HighestRate);
        phase = Fraction(phase + rate);
        overtonePhase = Fraction(overtonePhase + rate * layer.overtoneRatio);
        // Shifts the phase, not the rate. Dividing by 2 Pi turns radians into cycles: an overtone
        // of 2 at full level moves the phase by at most 0.32 of a cycle, and by less as the
        // envelope falls.
        const float bend = layer.overtone > 0 ? layer.overtone * level * Sine(overtonePhase) / (2 * Pi) : 0;
        const float at = Fraction(phase + bend);
        switch (layer.wave) {
        case Wave::Sine: return Sine(at);
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(at + 0.25f) - 0.5f);
        // The two ramps cancel and leave only the jumps: at 0.25 this is 0.5 + 0.5 = 1, and at
        // 0.75 it is -1.
        case Wave::Square: return Saw(Fraction(at + 0.5f), rate) - Saw(at, rate);
        case Wave::Saw: return Saw(at, rate);
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

private:
    /// The jump is rounded over the two samples beside it, which takes out the harsh folded overtones.
    static float Saw(float at, float rate) {
        const float ramp = 2 * at - 1;
        // With a rate of 0.1, a phase of 0.05 gives -0.9 + 0.25 = -0.65. A rate of zero enters
        // neither branch, so nothing is divided by it.
        if (at < rate)
            return ramp + (1 - at / rate) * (1 - at / rate);
        if (1 - at < rate)
            return ramp - (1 - (1 - at) / rate) * (1 - (1 - at) / rate);
        return ramp;
    }

    // Held by reference, so the layer must outlive the oscillator.
    const SoundLayer& layer;
    float phase = 0;
    float overtonePhase = 0;
    Generator noise;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    float LowPass(float input, float cutoff) { return Run(input, cutoff).low; }
    float HighPass(float input, float cutoff) { return Run(input, cutoff).high; }

private:
    struct Outputs {
        float low, high;
    };

    // Each call advances both states, so a filter serves one stream and runs once a sample.
    Outputs Run(float input, float cutoff) {
        constexpr float Damping = 1.2f;
        const float gain = std::tan(Pi * std::min(cutoff * SampleSeconds, HighestRate));
        // Band and low of this same sample depend on high, so the three equations are solved
        // together here instead of using the previous sample's outputs.
        const float high = (input - (Damping + gain) * bandState - lowState) / (1 + gain * (Damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return {low, high};
    }

    float bandState = 0;
    float lowState = 0;
};

float Envelope(const SoundLayer& layer, float time, float held) {
    constexpr float DecayTimeConstants = 4;
    float level = layer.attack > 0 ? Clamp01(time / layer.attack) : 1;
    // Continues from 1, where the attack ends. With a sustain of 0.5, about 0.509 is left once the
    // decay time has passed. Without a decay the level stays at 1 and the sustain is not used.
    if (layer.decay > 0 && time > layer.attack)
        level = Lerp(layer.sustain, 1.0f, std::exp(-DecayTimeConstants * (time - layer.attack) / layer.decay));
    // Scales whatever level applies at this time, so a note let go during its attack fades without
    // a jump. Halfway through the release a quarter is left.
    if (time > held) {
        const float left = 1 - Clamp01((time - held) / layer.release);
        level *= left * left;
    }
    return level;
}

Samples PlayNote(const SoundLayer& layer, float frequency, float held) {
    const float seconds = held + layer.release;
    const float sweepTime = layer.sweepTime > 0 ? layer.sweepTime : seconds;
    const float firstRate = frequency * SampleSeconds;
    const float spread = Semitones(layer.detune / 2);
    Oscillator upper(layer), lower(layer);
    Filter lowPass, highPass;

    Samples samples(SamplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * SampleSeconds;
        const float level = Envelope(layer, time, held);
        // The sweep is the factor reached at sweepTime and kept from then on: 0.25 gives 0.5
        // halfway there.
        const float rate = firstRate * std::pow(layer.sweep, Clamp01(time / sweepTime)) *
                           Semitones(layer.vibrato * Sine(time * layer.vibratoRate));
        float sample = upper.Next(rate * spread, level);
        if (layer.detune != 0)
            sample = Lerp(sample, lower.Next(rate / spread, level), 0.35f); // Unequal, so that they never cancel.
        if (layer.lowPass > 0)
            sample = lowPass.LowPass(sample, layer.lowPass * std::pow(layer.filterSweep, time / seconds));
        if (layer.highPass > 0)
            sample = highPass.HighPass(sample, layer.highPass);
        samples[i] = sample * level;
    }
    return samples;
}

/// Adds a note and its echoes. What passes the end goes on at the start.
void Mix(Samples& track, const Samples& note, double time, const SoundLayer& layer, const Score& score) {
    float gain = layer.gain;
    for (int repeat = 0; repeat <= Score::EchoCount && gain != 0; ++repeat, gain *= layer.echo) {
        // May lie past the end of the track: with 1000 samples, position 1200 lands on 200.
        const std::size_t first = SamplesIn(time + layer.start + repeat * double{score.echoTime});
        for (std::size_t i = 0; i < note.size(); ++i)
            track[(first + i) % track.size()] += note[i] * gain;
    }
}

/// False when it stopped before the end, as `stop` asked.
bool MixPattern(Samples& track, const SoundLayer& layer, const Score& score, const std::stop_token& stop) {
    std::map<std::pair<float, int>, Samples> played; // A tune has few different notes.
    const int steps = score.Steps();
    for (int offset = 0; offset < steps; offset += layer.notes.steps) {
        for (const NotePattern::Note& note : layer.notes.notes) {
            const int step = offset + note.step;
            // Leaves the rest of the pattern unread, which relies on its notes being ordered by
            // step.
            if (step >= steps)
                break;
            if (stop.stop_requested())
                return false;
            // A note of 4 steps that begins at step 14 of 16 is held for 2; its release still
            // wraps round to the start.
            const int heldSteps = std::min(note.steps, steps - step);
            // Empty means not played yet. The held length is part of the key because it decides
            // where the release begins.
            Samples& sound = played[{note.frequency, heldSteps}];
            if (sound.empty())
                sound = PlayNote(layer, note.frequency > 0 ? note.frequency : layer.pitch,
                                 static_cast<float>(heldSteps) * score.StepSeconds());
            Mix(track, sound, step * double{score.StepSeconds()}, layer, score);
        }
    }
    return true;
}

void ScaleToPeak(Samples& track) {
    float loudest = 0;
    for (const float sample : track)
        loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since scaling it would divide by zero.
    if (loudest > 0)
        for (float& sample : track)
            sample *= Peak / loudest;
}

} // namespace

std::vector<float> Synthesize(const Score& score, std::stop_token stop) {
    Samples track(SamplesIn(score.Length()));
    for (const auto& [name, layer] : score.layers) {
        if (stop.stop_requested())
            return {};
        if (layer.notes.steps == 0)
            Mix(track, PlayNote(layer, layer.pitch, layer.length), 0, layer, score);
        else if (!MixPattern(track, layer, score, stop))
            return {};
    }
    ScaleToPeak(track);
    return track;
}

} // namespace engine
