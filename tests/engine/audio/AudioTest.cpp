/*
 * Follows sound from its description to what is heard: clips are synthesised to samples, made
 * ahead on a worker thread, and played by sources through an output. The samples are judged by
 * peak and pitch over chosen stretches of time. The output tests use a loopback device, which
 * renders on demand, so nothing depends on real sound hardware. Refused descriptions and bounded
 * amounts of work are tested too.
 */
#include "support/EngineTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundMaker.h"
#include "engine/audio/Synthesizer.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// With a projection, `max` returns the sample itself with its sign, so the outer `abs` is still
// needed. There must be at least one sample.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Takes seconds and gives a view, not a copy: `samples` has to outlive the result and reach as far
// as `to`.
std::span<const float> Between(const std::vector<float>& samples, float from, float to) {
    return {samples.begin() + RoundToInt(from * SampleRate), samples.begin() + RoundToInt(to * SampleRate)};
}

// Counts the upward crossings of zero and divides by the duration, which works for a single tone.
// Over a twentieth of a second one crossing more or less is 20 Hz, so tolerances have to allow for
// that.
float Hertz(std::span<const float> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] <= 0 && samples[i] > 0;
    return static_cast<float>(rises * SampleRate) / static_cast<float>(samples.size());
}

/// Looks every millisecond of real time until `condition` holds or half a minute has passed; whether it held.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition())
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Write("test/beep", "{type: AudioClip, layers: {tone: {pitch: 400, length: 0.96}}}");
        Write("test/mixer", "{type: AudioMixer, parameters: {Effects: 0}}");
    }

    // Every clip gets a path of its own, so that loading cannot give back one that was written
    // earlier.
    AudioClip& Clip(const std::string& yaml) {
        const std::string path = "test/clip" + std::to_string(++clipCount);
        Write(path, yaml);
        return Content::Load<AudioClip>(path);
    }

    AudioSource& Beep() {
        return Spawn<AudioSource>(
            "components: {AudioSource: {clip: test/beep, output: {mixer: test/mixer, parameter: Effects}}}");
    }

    int clipCount = 0;
};

class AudioOutputTest : public AudioTest {
protected:
    /// Runs frames for a tenth of a second and gives what was heard.
    std::vector<float> Listen() {
        // Time passes for the sources first, then `Update()` passes their state to the output. The
        // first twentieth of a second rendered is thrown away and the second returned, so a change
        // is measured after it has settled.
        RunSeconds(0.1f);
        output.Update();
        device->Render(SampleRate / 20); // Changes of level are smoothed.
        return device->Render(SampleRate / 20);
    }

    std::unique_ptr<AudioDevice> opened = AudioDevice::OpenLoopback();
    // Members are initialised in the order they are declared. The plain pointer has to be taken
    // here, before the next line moves `opened` into the output, which owns the device from then
    // on.
    AudioDevice* device = opened.get();
    AudioOutput output{std::move(opened)};
};

TEST_F(AudioTest, APatternPlaysItsNotesHoldsAndRestsOnTime) {
    // Two steps to a beat at 60 beats a minute make a step half a second. A4 and its hold fill the
    // first second, the rest lasts until 1.5 and C#5 until 2; the bar line takes no time. The last
    // 0.04 seconds are the note dying away.
    const AudioClip& clip = Clip("{tempo: 60, stepsPerBeat: 2,  layers: {tune: {notes: A4 - | . C#5}}}");
    EXPECT_FLOAT_EQ(clip.Length(), 2.04f);

    const std::vector<float> samples = Synthesize(clip);
    EXPECT_EQ(samples.size(), RoundToInt(2.04 * SampleRate));
    EXPECT_NEAR(Hertz(Between(samples, 0, 1)), 440, 2);
    // Begins at 1.1 and not at 1, since the end of A4 may still be dying away just after the step.
    EXPECT_EQ(Peak(Between(samples, 1.1f, 1.49f)), 0);
    EXPECT_NEAR(Hertz(Between(samples, 1.5f, 2)), 554, 3);
    EXPECT_FLOAT_EQ(Peak(samples), 0.8f);
}

TEST_F(AudioTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    // The note fills the last quarter of a one-second loop, and its release of 0.2 seconds runs
    // past the end. That part is added at the start, so the clip stays exactly 1 second long and
    // is silent again by 0.25.
    const AudioClip& clip = Clip("{seamless: true, tempo: 60, layers: {tune: {notes: . . . A4, release: 0.2}}}");
    EXPECT_FLOAT_EQ(clip.Length(), 1);
    const std::vector<float> samples = Synthesize(clip);
    EXPECT_GT(Peak(Between(samples, 0, 0.05f)), 0.5f);
    EXPECT_EQ(Peak(Between(samples, 0.25f, 0.7f)), 0);
}

/// A clip of `count` layers like `layer`.
std::string Layers(int count, const std::string& layer) {
    // The layers get different names, l0, l1 and so on, because they are keys of one mapping.
    // Doubled braces in the format string stand for single ones.
    std::string layers;
    for (int i = 0; i < count; ++i)
        layers += fmt::format("l{}: {}, ", i, layer);
    return fmt::format("layers: {{{}}}", layers);
}

TEST_F(AudioTest, ABadDescriptionIsAContentError) {
    // Fifteen notes at once, each ringing for 200 seconds. A few of them cost little, but fifty
    // layers of them do not.
    const std::string chord = "{release: 200, notes: C4+D4+E4+F4+G4+A4+B4+C5+D5+E5+F5+G5+A5+B5+C6}";
    const std::pair<std::string, const char*> cases[] = {
        {"layers: {tune: {notes: C4 H2}}", "'H2' is not a note"},
        {"layers: {tone: {length: -1}}", "tone: times"},
        {"{tempo: 0, layers: {tune: {notes: C4}}}", "tempo"},
        {"layers: {}", "length"},
        // A pattern of 3 under one of 4 would drift a step each bar.
        {"layers: {bass: {notes: C3 . .}, drums: {notes: x . x .}}",
         "the layer 'bass' has 3 steps, which the 4 of the layer 'drums' is not a whole number of"},
        // Each within the limits, but too much to synthesise.
        {Layers(3000, "{length: 60}"), "to synthesise"},
        {Layers(200, "{length: 290, echo: 0.5}"), "to synthesise"},
        {Layers(50, chord), "to synthesise"},
    };
    // Every message must also point to the first line of the clip's file. The description is cut
    // to 80 characters because some of these run to thousands.
    for (const auto& [yaml, problem] : cases)
        EXPECT_THAT([&] { Clip(yaml); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(problem), HasSubstr(".yaml:1"))))
            << yaml.substr(0, 80);
}

/// Short sounds are all made ahead and kept, so many of them, each cheap, could fill the memory together.
TEST_F(AudioTest, ShortSoundsAreBoundedTogether) {
    // Three clips of 39 seconds make 117, and a fourth would make 156, over the limit of 120. The
    // clip of 2 seconds still fits afterwards, which shows that the refused one was not counted.
    for (int i = 0; i < 3; ++i)
        Clip("layers: {tone: {length: 39}}");
    EXPECT_THAT(
        [&] { Clip("layers: {tone: {length: 39}}"); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:1"), HasSubstr("ahead of play, and 120 is the most"))));
    EXPECT_NO_THROW(Clip("layers: {tone: {length: 2}}"));
}

TEST_F(AudioTest, SynthesisStopsWhenItIsAskedTo) {
    const Score& score = Clip(Layers(4, "{length: 200, detune: 0.1, lowPass: 900}"));
    std::stop_source stop;
    // The stop is asked for before the work starts, so the result must be empty, not a partly
    // filled buffer, for the long score and the short one alike.
    stop.request_stop();
    EXPECT_THAT(Synthesize(score, stop.get_token()), testing::IsEmpty());
    EXPECT_EQ(Synthesize(Clip("layers: {tone: {length: 0.5}}"), stop.get_token()).size(), 0u);
}

/// Whichever thread makes a sound, and whether the game's thread takes it made, waits for it or makes it itself, the
/// samples are the same.
TEST_F(AudioTest, ASoundIsMadeOnceWhetherTheWorkerHasFinishedBegunOrNotReachedIt) {
    const Score& slow = Clip(Layers(6, "{length: 20, detune: 0.1, lowPass: 900}"));
    const Score& quick = Clip("layers: {tone: {pitch: 300, length: 0.3}}");
    const Score& later = Clip("layers: {tone: {wave: Saw, pitch: 500, length: 0.2}}");
    SoundMaker maker;
    // The slow sound is asked for first to keep the worker busy. The quick one can then be taken
    // before the worker gets to it, and the third is left for the worker to finish.
    for (const auto& [key, score] : {std::pair{1u, &slow}, {2u, &quick}, {3u, &later}})
        maker.Ask(key, *score);
    EXPECT_EQ(maker.Take(2, quick), Synthesize(quick)) << "not reached, behind the slow one";
    EXPECT_EQ(maker.Take(1, slow), Synthesize(slow)) << "begun";

    std::vector<std::pair<SoundMaker::Key, std::vector<float>>> made;
    // `TakeMade()` hands the sounds over, so the result has to be kept inside the condition; a
    // second call would not give them again. The two sounds taken before must not turn up here.
    ASSERT_TRUE(Eventually([&] { return !(made = maker.TakeMade()).empty(); }));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, 3u);
    EXPECT_EQ(made[0].second, Synthesize(later)) << "finished";
    EXPECT_FALSE(maker.IsBusy());
    // A sound that is not ready gives `nullopt` and is put in the queue, so the caller is not held
    // up.
    EXPECT_EQ(maker.TakeIfMade(3, later), std::nullopt) << "taken already, so asked for anew";
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInRealTimeAndStopsWhenDisabled) {
    Time::SetScale(0);
    AudioSource& source = Beep();
    // Game time stands still, so what ends the sound is real time. The clip lasts about a second:
    // after 55 frames it still plays, and after 65 it has ended.
    RunFrames(55);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(10);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.GetObject().SetActive(false);
    EXPECT_TRUE(AudioSource::Playing().empty());
}

TEST_F(AudioOutputTest, VolumePitchAndTheMixerAreHeard) {
    AudioSource& source = Beep();
    const float full = Peak(Listen());
    EXPECT_GT(full, 0.3f);

    // Half the volume should give half the peak, and a pitch of 2 should turn the 400 Hz tone into
    // 800.
    source.SetVolume(0.5f);
    source.SetPitch(2);
    const std::vector<float> changed = Listen();
    EXPECT_NEAR(Peak(changed), full / 2, 0.02f);
    EXPECT_NEAR(Hertz(changed), 800, 25);

    // Loading the path again gives the mixer that the source already uses, so setting its level is
    // heard. An unknown parameter is reported by the return value.
    auto& mixer = Content::Load<AudioMixer>("test/mixer");
    EXPECT_FALSE(mixer.SetLevel("Unknown", 0));
    mixer.SetLevel("Effects", AudioMixer::Silence);
    EXPECT_LT(Peak(Listen()), 1e-4f);

    // The output lets go of a voice when it is updated, so the count is read after another
    // `Listen()`.
    DestroyImmediate(source.GetObject());
    Listen();
    EXPECT_EQ(output.VoiceCount(), 0);
}

/// A short sound is made ahead once it has loaded; one played in the frame that loads it is heard at once too.
TEST_F(AudioOutputTest, AShortSoundIsMadeAheadAndEveryFirstPlayIsHeardAtOnce) {
    Content::Load<AudioClip>("test/beep");
    // Loading alone does not make the sound; the update passes it to the worker. Waiting until
    // nothing is being made ensures that the first play below finds it ready.
    output.Update();
    ASSERT_TRUE(Eventually([&] { return !output.IsMakingAhead(); }));

    Beep();
    EXPECT_GT(Peak(Listen()), 0.3f);
    Spawn<AudioSource>("components: {AudioSource: {clip: {layers: {tone: {pitch: 600, length: 0.5}}}}}");
    // The new source has no voice until the next update, so the count is still that of the beep.
    // Its sound was not made ahead, yet it must be heard in that same update.
    EXPECT_EQ(output.VoiceCount(), 1);
    EXPECT_GT(Peak(Listen()), 0.3f);
    EXPECT_EQ(output.VoiceCount(), 2);
}

TEST_F(AudioOutputTest, ABurstOfOneSoundKeepsFewVoicesAndDoesNotClip) {
    // Twenty sources that start together share one voice, so each round adds one until
    // `MaxVoicesOfClip` is reached. The five rounds take half a second, less than a beep, so no
    // voice ends meanwhile. The peak must stay within 1 however many sources play.
    for (int round = 1; round <= 5; ++round) {
        for (int i = 0; i < 20; ++i)
            Beep();
        EXPECT_LE(Peak(Listen()), 1);
        EXPECT_EQ(output.VoiceCount(), std::min(round, AudioOutput::MaxVoicesOfClip));
    }
}

} // namespace
