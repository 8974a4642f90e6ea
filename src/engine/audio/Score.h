#pragma once

#include "engine/reflect/Codec.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
ENGINE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)

/// Notes on a grid of steps. Content writes them as words with spaces between, one to a step: a note ("C4", "F#3",
/// "Bb2"), a chord ("C4+E4+G4"), "x" for the layer's own pitch, "-" to hold what sounds, "." for a rest. A "|" is
/// only for the eye. A list of such texts is played one after another.
struct NotePattern {
    struct Note {
        int step = 0;
        int steps = 1;
        float frequency = 0; ///< Hertz; 0 is the layer's own pitch.
    };

    void Read(const Node& node, const ReadContext& context);

    std::vector<Note> notes;
    int steps = 0;
};

/// One instrument of a sound: an oscillator through a filter and an envelope. Times are seconds, pitches hertz.
struct SoundLayer {
    static void Describe(TypeBuilder<SoundLayer>& type);

    Wave wave = Wave::Sine;
    float gain = 1;
    float pitch = 440;
    float start = 0;
    float length = 0.2f; ///< Until the release, where there are no `notes`.
    NotePattern notes;   ///< Repeated until the longest pattern of the sound ends.

    float sweep = 1;     ///< The factor that the pitch glides to.
    float sweepTime = 0; ///< 0 is the whole note.
    float vibrato = 0;   ///< Semitones.
    float vibratoRate = 6;
    float detune = 0;        ///< Semitones to a second oscillator, which thickens the tone.
    float overtone = 0;      ///< How hard a sine bends the phase, fading with the envelope: bells and glass.
    float overtoneRatio = 2; ///< That sine's pitch over the note's.

    float attack = 0.004f;
    float decay = 0;   ///< To fall most of the way to `sustain`; 0 never falls.
    float sustain = 0; ///< A fraction of the peak.
    float release = 0.04f;

    float lowPass = 0;     ///< The cutoff; 0 is none.
    float filterSweep = 1; ///< The factor that the low-pass cutoff glides to over the note.
    float highPass = 0;
    float echo = 0; ///< The share that comes back after each `echoTime` of the sound.
};

/// All that describes a sound.
struct Score {
    static constexpr int EchoCount = 3;

    /// Seconds in one step of the patterns.
    float StepSeconds() const { return 60 / (tempo * static_cast<float>(stepsPerBeat)); }
    /// Of the longest pattern.
    int Steps() const;
    /// Seconds.
    float Length() const;
    /// Samples that synthesis computes: each note that a layer plays, and each time that it is added to the sound
    /// with its echoes. The time that synthesis takes grows with it.
    double SynthesisCost() const;

    NamedList<SoundLayer> layers;
    float tempo = 120; ///< Beats a minute.
    int stepsPerBeat = 4;
    float echoTime = 0.12f;
    bool seamless = false; ///< It ends with its patterns, and what rings on is heard at its start.
};

} // namespace engine
