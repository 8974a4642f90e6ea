/*
 * Runs the loading screen in simulated time and checks when the game scene takes its place. Show
 * spawns one object, Tip, that holds the text, the progress slider and the screen component
 * together. The tests then advance time and read the outcome from that object, from Settings or
 * from the name of the current scene. Consent is ended either by calling the screen's own handlers
 * or through the callback that the screen leaves in kit->ads.finishConsent.
 */
#include "screens/loading/LoadingScreen.h"

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "screens/ScreensTest.h"

#include <set>

using namespace engine;

namespace {

class LoadingScreenTest : public ScreensTest {
protected:
    /// `tips` is a list of some of the keys A, B and C.
    void Show(const std::string& tips, bool asksConsent = false) {
        Write("scenes/game", "children: {}");
        Content::Overlay("strings.txt", "A = Eat\nB = Sleep\nC = Fight");
        const std::string consent = R"(
              ConsentDialogue:
                onCompleted: {target: ., call: OnCompleted}
                onClosed: {target: ., call: OnClosed})";
        Spawn(R"(
            name: Tip
            rect: {}
            components:
              Text: {}
              Slider: {})" +
              (asksConsent ? consent : "") + R"(
              LoadingScreen:)" +
              (asksConsent ? "\n                consentDialogue: ." : "") + R"(
                messages: .
                progressSlider: .
                loadingScreenConfig: {waitTime: 2, messageInterval: 0.5, messages: )" +
              tips + "}");
    }
    static bool GameIsUp() { return SceneLoader::CurrentName() == "Game"; }
};

TEST_F(LoadingScreenTest, TipsGoRoundAndTheFullBarShowsBeforeTheGame) {
    Show("[A, B, C]");
    // The quarter second puts the readings in the middle of the 0.5 second intervals, at about
    // 0.25, 0.75, 1.25 and 1.75 seconds, so a frame more or less does not change which tip is
    // read.
    RunSeconds(0.25f);
    std::vector<std::string> tips;
    for (int i = 0; i < 4; ++i) {
        tips.push_back(TextOf("Tip"));
        RunSeconds(i < 3 ? 0.5f : 0);
    }
    // Three different tips in four readings, with the fourth equal to the first, prove a full
    // round without fixing which tip comes first.
    EXPECT_EQ(std::set(tips.begin(), tips.end()).size(), 3u);
    EXPECT_EQ(tips.front(), tips.back());

    ASSERT_TRUE(RunUntil([] { return Named("Tip").Require<Slider>().Value() == 1; }));
    // The full bar must stay for at least 0.15 seconds, and the game must follow within the next
    // 0.2.
    RunSeconds(0.15f);
    EXPECT_FALSE(GameIsUp());
    EXPECT_TRUE(RunUntil(GameIsUp, 0.2f));
}

TEST_F(LoadingScreenTest, AConsentDialogueIsRecordedAndItsClosingSkipsTheWait) {
    Show("[A]");
    RunFrames();
    auto& screen = Named("Tip").Require<LoadingScreen>();
    screen.OnCompleted();
    screen.OnClosed();
    EXPECT_EQ(Settings::GetString("GDPRCompleted"), "true");
    // The configured wait is 2 seconds, so a game that is up this soon shows that the closing cut
    // it short.
    EXPECT_TRUE(RunUntil(GameIsUp, 0.1f));
}

TEST_F(LoadingScreenTest, TheFirstLaunchWaitsForTheConsentDialogueAndLaterOnesAreNotAsked) {
    struct Case {
        const char* name;
        bool answeredBefore;
        std::optional<kits::ConsentError> error;
        bool recorded;
    };
    for (const auto& [name, answeredBefore, error, recorded] : {
             Case{"first launch", false, std::nullopt, true},
             Case{"a flow that fails", false, kits::ConsentError{3, "no network"}, false},
             Case{"a later launch", true, std::nullopt, true},
         }) {
        SCOPED_TRACE(name);
        Restart();
        // Cleared for each case, so that a callback found after Show belongs to this round.
        kit->ads.finishConsent = nullptr;
        if (answeredBefore)
            Settings::SetString("GDPRCompleted", "true");
        Show("[A]", true);
        // Three seconds outlast the wait of 2, so in the unanswered cases only the consent still
        // holds the game back.
        RunSeconds(3);
        if (!answeredBefore) {
            ASSERT_TRUE(kit->ads.finishConsent);
            EXPECT_FALSE(GameIsUp());
            kit->ads.finishConsent(error);
        }
        EXPECT_FALSE(answeredBefore && kit->ads.finishConsent);
        EXPECT_TRUE(RunUntil(GameIsUp, 0.1f));
        EXPECT_EQ(Settings::HasKey("GDPRCompleted"), recorded);
    }
}

TEST_F(LoadingScreenTest, TheGameLoadsWithoutTips) {
    Show("[]");
    EXPECT_TRUE(RunUntil(GameIsUp));
}

} // namespace
