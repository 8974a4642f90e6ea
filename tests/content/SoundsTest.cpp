/*
 * Plays shipped sound effects and three music tunes through a loopback device and measures the
 * samples that come out. Each test brings up an AudioSource and hands it to the shared fixture
 * check, which renders one clip length, judges the peak and destroys the source again. The tunes
 * are also checked for layers whose lengths fit the score.
 */
#include "support/GameTest.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"

#include <set>
#include <thread>

using namespace engine;

namespace {

class SoundsTest : public GameTest {
protected:
    /// Plays the source through the loopback device, then removes it.
    void ExpectHeardCleanly(AudioSource& source) {
        // A looping source may need several updates before it gets a voice, so this repeats until
        // one is counted; a source that does not loop gets a single update.
        for (output.Update(); source.Loops() && output.VoiceCount() == 0; output.Update())
            std::this_thread::yield();
        float peak = 0;
        for (const float sample : device->Render(RoundToInt(source.Clip()->Length() * SampleRate))) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 0.9f) << "it should not need the limiter";
        EXPECT_TRUE(source.Output()) << "the player's switches must reach it";

        // The old voice has to be gone before the next source comes, since the wait above ends as
        // soon as any voice is counted.
        DestroyImmediate(source.GetObject());
        output.Update();
        device->Render(SampleRate / 10);
    }

    // The raw pointer is taken before the device moves into the output, so these three members
    // must keep their order.
    std::unique_ptr<AudioDevice> opened = AudioDevice::OpenLoopback();
    AudioDevice* device = opened.get();
    AudioOutput output{std::move(opened)};
};

TEST_F(SoundsTest, NoEffectIsSilentOrClips) {
    int heard = 0;
    // Effects written alike share one clip, which the output will not start again so soon: it is heard once.
    std::set<const AudioClip*> clips;
    for (const std::string& path : Content::List("sounds")) {
        const auto* event = dynamic_cast<SimpleAudioEvent*>(&Content::Load<Asset>(path));
        if (!event)
            continue;
        SCOPED_TRACE(path);
        AudioSource& source = CreateObject("Sound").AddComponent<AudioSource>();
        event->Play(source);
        if (!clips.insert(source.Clip()).second) {
            DestroyImmediate(source.GetObject());
            continue;
        }
        ExpectHeardCleanly(source);
        ++heard;
    }
    EXPECT_GT(heard, 0);
}

TEST_F(SoundsTest, NoTuneIsSilentClipsOrFallsOutOfStep) {
    for (const std::string name : {"lab", "battle", "victory"}) {
        SCOPED_TRACE(name);
        AudioSource& source = Instantiate(Content::Load<AudioSource>("templates/music/" + name));
        const Score& score = *source.Clip();
        // A layer must repeat a whole number of times: 16 steps fit a score of 64, while 24 would
        // leave 16 over.
        for (const auto& [instrument, layer] : score.layers)
            EXPECT_TRUE(layer.notes.steps > 0 && score.Steps() % layer.notes.steps == 0) << instrument;
        ExpectHeardCleanly(source);
    }
}

} // namespace
