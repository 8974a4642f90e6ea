#include "screens/loading/LoadingScreen.h"

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "screens/ScreensTest.h"

#include <set>

using namespace engine;

namespace {

class LoadingScreenTest : public ScreensTest {
protected:
    void Show(const std::string& tips) {
        Write("scenes/game", "children: {}");
        Spawn(R"(
            name: Tip
            rect: {}
            components:
              Text: {}
              Slider: {}
              LoadingScreen:
                messages: .
                progressSlider: .
                loadingScreenConfig: {waitTime: 2, messageInterval: 0.5, messages: )" +
              tips + "}");
    }
    static bool GameIsUp() { return SceneLoader::CurrentName() == "Game"; }
};

TEST_F(LoadingScreenTest, TipsGoRoundAndTheFullBarShowsBeforeTheGame) {
    Show("[A, B, C]");
    RunSeconds(0.25f);
    std::vector<std::string> tips;
    for (int i = 0; i < 4; ++i) {
        tips.push_back(TextOf("Tip"));
        RunSeconds(i < 3 ? 0.5f : 0);
    }
    EXPECT_EQ(std::set(tips.begin(), tips.end()).size(), 3u);
    EXPECT_EQ(tips.front(), tips.back());

    ASSERT_TRUE(RunUntil([] { return Named("Tip").Require<Slider>().Value() == 1; }));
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
    EXPECT_TRUE(RunUntil(GameIsUp, 0.1f));
}

TEST_F(LoadingScreenTest, TheGameLoadsWithoutTips) {
    Show("[]");
    EXPECT_TRUE(RunUntil(GameIsUp));
}

} // namespace
