/*
 * Checks how the game's audio events pick, play and clean up sounds, and how the audio manager
 * drives the mixer. The fixture writes a few small sound assets that share one clip and differ in
 * volume, and the tests play them directly, through a weighted composite or through components.
 * What comes of it is read from the source's volume, the playing sources, the mixer levels and the
 * saved settings.
 */
#include "core/GameEvents.h"
#include "core/audio/AudioManager.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Settings.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class GameAudio : public GameTest {
protected:
    GameAudio() {
        // The entries take over the shared type and clip and are loaded by name below this path. A
        // volume is a single number or a range from low to high.
        Write("test/sounds", R"(
            shared: {type: SimpleAudioEvent, clips: [sounds/music/victory]}
            entries: {soft: {volume: 0.25}, loud: {volume: [0.5, 1]}, mute: {clips: []}, wrong: {volume: [1, 0]}})");
    }

    static SimpleAudioEvent& Sound(const std::string& name) {
        return Content::Load<SimpleAudioEvent>("test/sounds/" + name);
    }

    /// Whether music and effects can be heard.
    static std::pair<bool, bool> Heard() {
        const AudioMixer& mixer = Content::Load<AudioMixer>("sounds/mixer");
        // A level of 0 counts as audible, as it leaves the group's volume unchanged; a muted group
        // has another level.
        return {mixer.Level("Music") == 0, mixer.Level("Effects") == 0};
    }
};

} // namespace

TEST_F(GameAudio, AnAdSilencesEverythingAndLeavesThePlayersSwitchesAlone) {
    // Music is switched off before the manager starts, so the test can tell that the end of the ad
    // does not switch it on.
    Settings::SetInt("MusicVolume", 0);
    GameEvents::Init();
    Spawn<AudioManager>("components: {AudioManager: {masterMixer: sounds/mixer}}").Init();
    EXPECT_EQ(Heard(), std::pair(false, true));

    GameEvents::Publish(GameEvents::MuteAll{});
    EXPECT_EQ(Heard(), std::pair(false, false));
    EXPECT_EQ(Settings::GetInt("EffectsVolume"), 1);
    GameEvents::Publish(GameEvents::UnmuteAll{});
    EXPECT_EQ(Heard(), std::pair(false, true));

    GameEvents::Publish(GameEvents::UnmuteMusic{});
    GameEvents::Publish(GameEvents::MuteEffect{});
    EXPECT_EQ(Heard(), std::pair(true, false));
    EXPECT_EQ(Settings::GetInt("MusicVolume"), 1);
    // The default of 1 would be returned if nothing were stored, so a 0 proves that the switch was
    // saved.
    EXPECT_EQ(Settings::GetInt("EffectsVolume", 1), 0);
}

TEST_F(GameAudio, AOneShotRemovesItselfJustAfterItsClip) {
    Sound("soft").Play();
    Sound("mute").Play();
    const Ref<AudioSource> source = Named("soft_AudioEvent").Require<AudioSource>();
    const float length = source->Clip()->Length();
    EXPECT_EQ(source->Volume(), 0.25f);

    RunSeconds(length);
    EXPECT_TRUE(source);
    EXPECT_FALSE(FindObject("mute_AudioEvent"));
    // For a clip of 10 seconds, the object still exists at 10 and must be gone by 10.55.
    RunSeconds(length * 0.05f + 0.05f);
    EXPECT_FALSE(source);
    // The range [1, 0] runs backwards and is refused on loading.
    EXPECT_THROW(Sound("wrong"), ContentError);
}

TEST_F(GameAudio, ACompositePicksByWeight) {
    Write("test/either", R"(
        type: CompositeAudioEvent
        Entries: [{Event: test/sounds/soft, Weight: 1}, {Event: test/sounds/loud, Weight: 3}])");
    auto& source = Spawn<AudioSource>("components: {AudioSource: {}}");
    int soft = 0;
    for (int play = 0; play < 400; ++play) {
        Content::Load<CompositeAudioEvent>("test/either").Play(source);
        // Soft plays at 0.25 and loud at 0.5 or more, so the volume tells which was picked.
        // Weights 1 and 3 give soft a quarter of 400 plays, about 100; the tolerance of 30 is more
        // than three standard deviations.
        soft += source.Volume() < 0.5f;
    }
    EXPECT_NEAR(soft, 100, 30);
}

TEST_F(GameAudio, ComponentsPlayOnTheirObjectsTurnsAndOncePerPress) {
    SceneObject& button = Spawn(R"(
        extends: templates/ui/canvas
        name: Switch
        components:
          Image: {}
          Button: {}
          ButtonAudioEvent: {button: ., audioEvent: test/sounds/soft}
          AudioEventPlayer: {onDisableAudioEvent: test/sounds/loud})");
    // Switching off plays the loud sound although the button itself is now inactive. It is still
    // playing after the tap, which adds one soft sound and makes two.
    button.SetActive(false);
    EXPECT_EQ(AudioSource::Playing().size(), 1u);

    button.SetActive(true);
    TapOn("Switch");
    EXPECT_EQ(AudioSource::Playing().size(), 2u);
}
