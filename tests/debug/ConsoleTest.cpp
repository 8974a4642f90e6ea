/*
 * Drives the shipped debug console as a user would, with swipes, taps and typed commands, and
 * compares the rows, the banner and the log with what was expected. Log lines become rows over the
 * following frames, and the panel, banner and trace viewer take time to move, so the tests let
 * frames pass before they look. Commands answer through the log, so a test reads their output as
 * the lines added since the command was typed.
 */
#include "debug/DebugTest.h"

#include "debug/console/Console.h"
#include "engine/ui/Canvas.h"

#include <thread>

using namespace engine;
using namespace testing;
using Ostrel::Console;

namespace {

class ConsoleTest : public DebugTest {
protected:
    // Starting the scene may log lines of its own. They are removed, and a frame is run, so that
    // the tests can compare the complete list of rows.
    ConsoleTest() {
        Console::instance->CleanAllLogs();
        RunFrames();
    }

    // Puts both fingers down, waits, then moves them in one jump and lifts them. `seconds` is thus
    // the time from press to move, and the distance is the difference of the two heights.
    void SwipeTwoFingers(float fromY, float toY, float seconds) {
        for (const int finger : {0, 1})
            Press({200 + 100 * finger, fromY}, finger);
        RunSeconds(seconds);
        for (const int finger : {0, 1})
            MoveTo({200 + 100 * finger, toY}, finger);
        for (const int finger : {0, 1})
            Release({200 + 100 * finger, toY}, finger);
    }

    /// What the command logs.
    std::vector<std::string> Send(const std::string& line) {
        // The line break at the end submits the command. Lines logged earlier are skipped by
        // count, and `all` is kept in a variable because both iterators have to come from the same
        // vector.
        const auto before = std::ssize(Logged());
        TypeInto("Prompt", line + "\n");
        const std::vector<std::string> all = Logged();
        return {all.begin() + before, all.end()};
    }

    // Judges by position, so a banner that is active but has slid out of view counts as down.
    static bool IsBannerUp() { return ScreenRect(RectOf(Named("ErrorBanner"))).Center().y > 0; }
};

// Its signature holds "at ", which must not be taken for the place.
float WarnFromHere() {
    Log::Warning("careful");
    return 0;
}

TEST_F(ConsoleTest, OnlyAQuickLongSwipeOpensAndClosesThePanel) {
    const OstrelDebugger& panel = *OstrelDebugger::instance;
    SwipeTwoFingers(800, 600, 0.5f);
    SwipeTwoFingers(800, 700, 0.2f);
    SwipeTwoFingers(600, 800, 0.2f);
    EXPECT_FALSE(panel.IsShowing());
    SwipeTwoFingers(800, 600, 0.2f);
    EXPECT_TRUE(panel.IsShowing());
    SwipeTwoFingers(600, 800, 0.2f);
    EXPECT_FALSE(panel.IsShowing());
}

TEST_F(ConsoleTest, LinesFromAnyThreadBecomeRowsWithTheirPlaceWhileAnotherTabShows) {
    // The thread may log before, during or after the first frame. It is joined before the direct
    // calls, which fixes the order of the rows, and the last `RunFrames()` picks up whatever is
    // still waiting.
    std::thread writer(&WarnFromHere);
    RunFrames();
    writer.join();
    Console::instance->LogMessageReceived("bare", "", LogType::Log);
    // The place is that of the first frame that has one: `Native()` has none and is passed over,
    // and `C()` comes too late. A message without a trace, like "bare", gets no second line.
    Console::instance->LogMessageReceived("deep", "Native()\nA::B() (at a/B.h:42)\nC() (at c.cpp:1)", LogType::Log);
    RunFrames();
    EXPECT_THAT(Texts("LogRows"),
                ElementsAre(MatchesRegex("careful<size=18>\n.tests/debug/ConsoleTest.cpp:[0-9]+.</size>"), "bare",
                            "deep<size=18>\n(a/B.h:42)</size>"));
}

TEST_F(ConsoleTest, AFilterHidesOldAndNewRowsButNotTheBanner) {
    Log::Info("plain");
    Log::Error("old");
    RunSeconds(0.2f);
    EXPECT_TRUE(IsBannerUp());
    TapOn("ErrorBanner");
    RunSeconds(0.4f);
    EXPECT_TRUE(OstrelDebugger::instance->IsConsoleInView());

    TapOn("FilterErrors");
    // An exception falls under the errors filter too. The console is in view, so the banner stays
    // down although the filter hides the row.
    Log::Write(LogType::Exception, "in view");
    RunSeconds(0.2f);
    EXPECT_FALSE(IsBannerUp());
    TapOn("ShowInfo");
    // With another tab showing, the banner comes up even for a message that the filter hides.
    Log::Error("out of view");
    RunSeconds(0.2f);
    EXPECT_TRUE(IsBannerUp());
    EXPECT_THAT(Texts("LogRows"), ElementsAre(StartsWith("plain")));

    TapOn("ShowConsole");
    TapOn("FilterErrors");
    // The filter hides rows without dropping them. Switched off, it shows all four: plain, old, in
    // view and out of view.
    EXPECT_THAT(Texts("LogRows"), SizeIs(4));
}

// Closing takes a moment, and the second trace arrives while it is under way. The close must not
// finish later and hide the viewer again. An empty trace shows a notice in place of lines.
TEST_F(ConsoleTest, ATraceOpenedWhileTheViewerClosesStaysOpen) {
    Open("ShowConsole");
    Console::instance->ShowTrace("first");
    RunSeconds(0.3f);
    TapOn("Trace/Close");
    Console::instance->ShowTrace("");
    RunSeconds(0.3f);
    EXPECT_TRUE(Named("TraceViewer").IsActive());
    EXPECT_THAT(Texts("Trace/Lines"), ElementsAre(StartsWith("Can't reach stack trace")));
}

TEST_F(ConsoleTest, CommandsAnswerThroughTheLog) {
    StartServices();
    Open("ShowConsole");
    // Its limits differ, 1 and 3, so this command brings out the "between" wording, which the ones
    // with an exact count cannot.
    Console::AddCommand({"pick", 1, 3, [](const auto&) {}});
    // Names are found whatever their case, and a leading blank makes the line no command at all.
    // Each space separates, so "1  2" holds an empty third parameter and is refused. A sum beyond
    // 32 bits wraps round, as 2147483647+1 shows.
    const std::pair<const char*, Matcher<std::vector<std::string>>> cases[] = {
        {"LS", ElementsAre("<color=#ffb359>LS</color> > parameters 0/0", EndsWith("2/2"), EndsWith("1/1"), _)},
        {"sum 2147483647 +1", ElementsAre(EndsWith("SUM:</color> 2147483647+1=-2147483648"))},
        {"sum 1  2", ElementsAre(HasSubstr("ERROR: sum requires exactly 2 parameters<"))},
        {"ls 1", ElementsAre(HasSubstr("ERROR: ls requires exactly 0 parameter<"))},
        {"pick", ElementsAre(HasSubstr("ERROR: pick requires between 1 and 3 parameters"))},
        {"Nope", ElementsAre("<color=#ff7a7a>ERROR: Command nope not found!</color>")},
        {" ls", IsEmpty()},
        {"ggv GameManager", Contains("noAdsPurchased: False")},
        {"ggv KestroLibrary.SDKInitializer", ElementsAre(StartsWith("Instance: "))}};
    for (const auto& [line, expected] : cases)
        EXPECT_THAT(Send(line), expected) << line;

    // One more than the largest 32-bit integer cannot be read as a parameter. This surfaces as a
    // failure, unlike a sum that wraps, and `TakeFailure()` collects it so that it can be checked.
    Send("sum 1 2147483648");
    EXPECT_THAT(TakeFailure(), HasSubstr("not a 32-bit integer"));
    Send("ggv Nothing");
    EXPECT_THAT(TakeFailure(), HasSubstr("no type named 'Nothing'"));
}

} // namespace
