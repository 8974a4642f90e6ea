/*
 * Reads note patterns from text and works out how long a sound lasts and how much work it takes to
 * synthesise. NotePattern::Read splits each text into words, AddStep turns a word into one step,
 * and FrequencyOf turns a note name into hertz. Steps, Length and SynthesisCost then derive their
 * figures from the layers, without making any samples.
 */
#include "engine/audio/Score.h"

#include "engine/audio/Synthesizer.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {

float FrequencyOf(const std::string& name, const Node& place) {
    if (name == "x")
        return 0;
    constexpr std::string_view Letters = "C.D.EF.G.A.B"; // Each at its semitone.
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The range A to G also makes sure that the search in Letters below finds its letter.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9')
        place.Fail("'" + name + "' is not a note");
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // Semitones from C4: "Bb2" gives 11 - 1 - 24 = -14, about 116.5 Hz, and "A4" gives 9, which is
    // 440 Hz.
    const int aboveC4 = static_cast<int>(Letters.find(name[0])) + alteration + 12 * (name.back() - '4');
    constexpr float MiddleC = 261.6256f;
    return MiddleC * std::exp2(static_cast<float>(aboveC4) / 12);
}

void AddStep(NotePattern& pattern, const std::string& word, const Node& place) {
    if (word == "-") {
        // Lengthens the notes that end right at this step, so a whole chord is held. In "C4 - . -"
        // the C4 lasts 2 steps; the last word finds nothing to hold and only adds to the pattern's
        // 4 steps.
        for (NotePattern::Note& note : pattern.notes)
            if (note.step + note.steps == pattern.steps)
                ++note.steps;
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');)
            pattern.notes.push_back({pattern.steps, 1, FrequencyOf(name, place)});
    }
    ++pattern.steps;
}

} // namespace

void NotePattern::Read(const Node& node, const ReadContext&) {
    *this = {};
    for (const Node& line : node.OneOrMany()) {
        // The step count runs on from text to text, so a "-" that opens one holds the last notes
        // of the text before.
        std::istringstream words(line.Text());
        for (std::string word; words >> word;)
            if (word != "|")
                AddStep(*this, word, line);
    }
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave)
        .Field("gain", &SoundLayer::gain)
        .Field("pitch", &SoundLayer::pitch)
        .Field("start", &SoundLayer::start)
        .Field("length", &SoundLayer::length)
        .Field("notes", &SoundLayer::notes)
        .Field("sweep", &SoundLayer::sweep)
        .Field("sweepTime", &SoundLayer::sweepTime)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("vibratoRate", &SoundLayer::vibratoRate)
        .Field("detune", &SoundLayer::detune)
        .Field("overtone", &SoundLayer::overtone)
        .Field("overtoneRatio", &SoundLayer::overtoneRatio)
        .Field("attack", &SoundLayer::attack)
        .Field("decay", &SoundLayer::decay)
        .Field("sustain", &SoundLayer::sustain)
        .Field("release", &SoundLayer::release)
        .Field("lowPass", &SoundLayer::lowPass)
        .Field("filterSweep", &SoundLayer::filterSweep)
        .Field("highPass", &SoundLayer::highPass)
        .Field("echo", &SoundLayer::echo);
}

int Score::Steps() const {
    int longest = 0;
    for (const auto& [name, layer] : layers)
        longest = std::max(longest, layer.notes.steps);
    return longest;
}

float Score::Length() const {
    const float patterns = static_cast<float>(Steps()) * StepSeconds();
    // What rings on is not counted, and neither are layers without notes.
    if (seamless)
        return patterns;
    float end = 0;
    for (const auto& [name, layer] : layers) {
        // At tempo 120 with 4 steps a beat, a step is 0.125 seconds and 16 steps are 2. A release
        // of 0.04 and echoes of 3 * 0.12 make that 2.4.
        const float held = layer.notes.steps > 0 ? patterns : layer.length;
        const float echoes = layer.echo > 0 ? EchoCount * echoTime : 0;
        end = std::max(end, layer.start + held + layer.release + echoes);
    }
    return end;
}

double Score::SynthesisCost() const {
    const int steps = Steps();
    const double stepSeconds = StepSeconds();
    double seconds = Length(); // Scaled to its peak.
    for (const auto& [name, layer] : layers) {
        const double copies = layer.echo != 0 && layer.gain != 0 ? 1 + EchoCount : 1;
        if (layer.notes.steps == 0) {
            // Once to make the layer and once for each copy added. With a length of 0.2, a release
            // of 0.04 and no echo, this is 0.48 seconds.
            seconds += (layer.length + layer.release) * (1 + copies);
            continue;
        }
        for (const NotePattern::Note& note : layer.notes.notes) {
            if (note.step >= steps)
                continue;
            // Counts the repeats that begin before the longest pattern ends: in a pattern of 4
            // steps against 16, a note at step 2 gives ceil(14 / 4) = 4.
            const double played = std::ceil(static_cast<double>(steps - note.step) / layer.notes.steps);
            // Each note is made once, and again where the sound's end cuts it short.
            seconds += (note.steps * stepSeconds + layer.release) * (2 + played * copies);
        }
    }
    return seconds * SampleRate;
}

} // namespace engine
