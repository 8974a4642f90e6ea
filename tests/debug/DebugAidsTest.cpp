/*
 * Tests the smaller debug aids: the info tab, the toasts and the button that opens a log window
 * after repeated taps. Each is driven by direct calls or taps and read back from the scene after
 * enough time has passed.
 */
#include "debug/DebugTest.h"

#include "debug/TapDebugger.h"
#include "debug/UIToastItem.h"
#include "debug/UIToastManager.h"

using namespace engine;
using namespace testing;

namespace {

using DebugAidsTest = DebugTest;

// The labels of the pool exist whether in use or not, so a label counts as shown by its alpha.
std::vector<std::string> ShownToasts() {
    std::vector<std::string> shown;
    for (const UIToastItem* item : FindAll<UIToastItem>())
        if (item->alpha() > 0)
            shown.push_back(item->content());
    return shown;
}

TEST_F(DebugAidsTest, TheInfoTabKeepsUpWhileHidden) {
    RunSeconds(1);
    EXPECT_THAT(Texts("InfoTab"), ElementsAre(StartsWith("v. "), "540x960", "FPS: 60"));
}

// The pool holds three labels. A toast of 1 second is still fading at 1.3 and gone by 1.5. The
// fourth is dropped rather than queued, otherwise it would show beside "d" at the end.
TEST_F(DebugAidsTest, ToastsBeyondThePoolAreDroppedUntilALabelIsFree) {
    for (const char* content : {"a", "b", "c", "dropped"})
        UIToastManager::I->ShowToast(content, 1);
    RunSeconds(1.3f);
    EXPECT_THAT(ShownToasts(), ElementsAre("a", "b", "c"));
    RunSeconds(0.2f);
    UIToastManager::I->ShowToast("d", 1);
    EXPECT_THAT(ShownToasts(), ElementsAre("d"));
}

TEST_F(DebugAidsTest, TheTenthTapOpensTheLogWindow) {
    auto& button = Spawn<TapDebugger>("components: {TapDebugger: {}}");
    Log::Info("heard earlier");
    RunFrames();
    for (int tap = 0; tap < 18; ++tap) {
        // Restarting before the tenth tap splits the eighteen into nine and nine, so neither run
        // reaches ten. The single tap after the loop is the tenth since the restart.
        if (tap == 9)
            button.RestartTaps();
        button.InitMenu();
    }
    EXPECT_FALSE(Named("LogBox").IsActive());
    button.InitMenu();
    EXPECT_THAT(Texts("LogBox/Lines"), ElementsAre(EndsWith("heard earlier")));
    TapOn("LogBox/Close");
    EXPECT_FALSE(Named("LogBox").IsActive());
}

} // namespace
