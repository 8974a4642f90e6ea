/*
 * Tests two offers of the game scene: the hero pack, which depends on the cleared levels and the
 * time since launch, and the earnings for time away, which depend on the saved LastSave. The
 * fixtures write the save first and start the game afterwards. The tests then play the ad's side
 * by hand through kit->ads, so they decide whether it pays, fails or closes early, and compare the
 * balance, the cards and the reported events.
 */
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "screens/ScreensTest.h"
#include "screens/offers/HeroPackOfferController.h"
#include "screens/shared/TimingMiniGame.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

class HeroPackTest : public ScreensTest {
protected:
    // The seconds pass before StartGame, so they count towards the time since launch and not
    // towards time in the scene. The default of 11 is long enough for an offer, while 5 is not.
    void StartAt(int cleared, bool claimedBefore, float secondsSinceLaunch = 11) {
        Restart();
        FinishOnboarding();
        Settings::SetInt("TotalClearedLevels", cleared);
        Settings::SetFlag("FirstHeroPack", claimedBefore);
        RunSeconds(secondsSinceLaunch);
        StartGame();
    }
    static bool OfferIsUp() { return FindFirst<HeroPackOfferController>()->HeroPackOfferShown(); }
};

TEST_F(HeroPackTest, ComesEveryThirdLevelButNotRightAfterTheLaunch) {
    // 4 and 7 cleared levels bring the offer and 5 does not, which fits a step of three counted
    // from one. The second 7 differs from the first only in its 5 seconds, so there the recent
    // launch alone holds the offer back.
    for (const auto& [cleared, seconds, offered] :
         {std::tuple{4, 11, true}, {5, 11, false}, {7, 11, true}, {7, 5, false}}) {
        StartAt(cleared, false, static_cast<float>(seconds));
        EXPECT_EQ(IsShown("HeroPack"), offered) << cleared << " after " << seconds;
    }
}

TEST_F(HeroPackTest, TheFirstPackIsFreeAndLeadsOnToTheStore) {
    StartAt(4, false);
    // StartAt marked the store hint as seen. Taking that back lets the hint appear once the pack
    // is closed.
    Settings::SetFlag("StoreOb", false);
    RunSeconds(3);
    EXPECT_FALSE(IsShown("DeclinePack") || IsShown("ClaimPack"));
    TapOn("ClaimFreePack");
    EXPECT_EQ(CardsCollected(), 3);
    // The three cards are in the save at once, but the number on the screen lags behind: it still
    // reads 0 here and reaches 1 within 2.6 seconds.
    EXPECT_EQ(TextOf("HeroPack/First/Count"), "0");
    RunSeconds(2.6f);
    EXPECT_EQ(TextOf("HeroPack/First/Count"), "1");

    TapOn("ContinuePack");
    // The offer still counts as up right after the tap and ends within the next four frames.
    EXPECT_TRUE(OfferIsUp());
    RunFrames(4);
    EXPECT_FALSE(OfferIsUp());
    EXPECT_TRUE(IsShown("StoreHint"));
    // A free pack is reported as a declined ad opportunity, because no ad is requested for it.
    EXPECT_EQ(Reported("Design RVOpportunity:HeroPack:Declined"), 1);
    EXPECT_THAT(kit->ads.requests, IsEmpty());
}

TEST_F(HeroPackTest, ASecondTapDealsNoMoreCards) {
    StartAt(4, true);
    TapOn("ClaimPack");
    // The second tap lands while the first one's ad is still unanswered. A second deal would show
    // in the card count, a second payout in the Accepted events.
    TapOn("ClaimPack");
    kit->ads.Watch();
    EXPECT_TRUE(IsShown("ContinuePack"));
    EXPECT_EQ(CardsCollected(), 3);
    EXPECT_EQ(Reported("Design RVOpportunity:HeroPack:Accepted"), 1);
}

TEST_F(HeroPackTest, AnAdThatDoesNotPayLeavesTheCardsAndAWayOut) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"fails", [this] { kit->ads.FailToDisplay(); }},
        {"never answers", [this] { TapWhenShown("DeclinePack"); }},
        {"is closed early", [this] {
             kit->ads.Display();
             kit->ads.Hide();
         }}};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartAt(4, true);
        TapOn("ClaimPack");
        end();
        RunFrames(4);
        EXPECT_FALSE(OfferIsUp() || IsShown("HeroPack"));
        EXPECT_EQ(CardsCollected(), 3);
        // A displayed ad stops time, so an ending without a reward must also start it again, or
        // the game would stay frozen.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

class PassiveRewardTest : public ScreensTest {
protected:
    /// With cards that earn 11 coins for each payment, and 9 for each minute away.
    void StartWithLastSave(const std::string& lastSave) {
        FinishOnboarding();
        Own("optico", {1, 0});
        Own("cinderpaw", {3, 0});
        Own("brrruiser", {7, 0});
        Settings::SetString("LastSave", lastSave);
        StartGame();
    }
    // A negative duration puts the last save into the future: -7200s stores a time two hours
    // ahead.
    void ComeBackAfter(std::chrono::seconds away) { StartWithLastSave(Clock::Format(Clock::Now() - away)); }
};

TEST_F(PassiveRewardTest, OnlyAnAbsenceOfTenMinutesPays) {
    // 599 and 600 seconds pin the limit to the second. The negative case is a clock that was set
    // back, and it must not pay.
    for (const std::chrono::seconds away : {599s, 600s, -7200s}) {
        Restart();
        ComeBackAfter(away);
        EXPECT_EQ(IsShown("OfflineEarnings"), away == 600s) << away.count();
    }
}

TEST_F(PassiveRewardTest, AnUnreadableDateOffersNothingAndTheIncomeStillFlows) {
    StartWithLastSave("yesterday");
    EXPECT_FALSE(IsShown("OfflineEarnings"));
    // Two payments of 11 coins fit into 10.5 seconds, hence the 22.
    RunSeconds(10.5f);
    EXPECT_EQ(Coins(), 22);
    // Pausing saves the current time over the unreadable date, so the next start can measure an
    // absence again.
    run->SetPaused(true);
    EXPECT_EQ(Settings::GetString("LastSave"), Clock::Format(Clock::Now()));
}

TEST_F(PassiveRewardTest, DecliningPaysTheCappedEarnings) {
    ComeBackAfter(200min);
    TapOn("DeclineMultiplier");
    // Of the 200 minutes only 120 are paid, at 9 coins each: 1080, the same amount that the event
    // below reports.
    EXPECT_EQ(Coins(), 120 * 9);
    EXPECT_EQ(Reported("Resource Source Coins 1080 Passive_Earning Coins1080"), 1);
    EXPECT_EQ(Settings::GetString("LastSave"), Clock::Format(Clock::Now()));
}

TEST_F(PassiveRewardTest, TheAdPaysTheNeedlesWholeMultiple) {
    ComeBackAfter(20min);
    auto& needle = *Named("OfflineEarnings").GetInChildren<TimingMiniGame>();
    // The needle is stopped first, so that its own movement cannot report another value after the
    // one raised here.
    needle.StopGame();
    needle.OnValueChanged.Raise(4.9f);
    TapOn("MultiplyEarnings");
    kit->ads.Watch();
    // The multiple is cut down, not rounded: 20 minutes at 9 coins make 180, and 4.9 counts as 4,
    // which gives 720.
    EXPECT_EQ(Coins(), 20 * 9 * 4);
}

TEST_F(PassiveRewardTest, AnAdBeforeTheNeedleReportsPaysThePlainEarnings) {
    // This needle has the timing component but no slider or animation beside it, so no multiple is
    // reported before the ad pays and the earnings count once. It must be written before the game
    // starts and loads it.
    Write("templates/screens/needle", "{rect: {}, components: {TimingMiniGame: {needle: .}}}");
    ComeBackAfter(20min);
    TapOn("MultiplyEarnings");
    kit->ads.Watch();
    EXPECT_EQ(Coins(), 20 * 9);
}

/// How an offline offer is left unpaid before the game ends.
enum class Leaving { AdClosedEarly, QuitWithThePopupUp, FocusLostThenKilled };

// Runs the same story for each way of leaving. Whichever it is, the offer must neither pay nor be
// forgotten.
class UnpaidOfferTest : public PassiveRewardTest, public testing::WithParamInterface<Leaving> {
protected:
    void Leave() {
        switch (GetParam()) {
        case Leaving::AdClosedEarly:
            // A phone pauses the game for the ad and takes the focus away at its close.
            TapOn("MultiplyEarnings");
            kit->ads.Display();
            run->SetPaused(true);
            run->SetPaused(false);
            kit->ads.Hide();
            run->SetFocused(false);
            break;
        case Leaving::QuitWithThePopupUp: run->Quit(); break;
        case Leaving::FocusLostThenKilled: run->SetFocused(false); break;
        }
    }
};

TEST_P(UnpaidOfferTest, ComesBackWholeAtTheNextStart) {
    const TemporaryFolder save;
    // Both runs use the same folder, so the second one finds what the first one saved.
    Restart(save.Path());
    ComeBackAfter(200min);
    const std::string lastSave = Settings::GetString("LastSave");
    Leave();
    EXPECT_EQ(Coins(), 0);
    // While the offer is unpaid, LastSave must not move forward, or the next start would measure a
    // short absence and the earnings would be lost.
    EXPECT_EQ(Settings::GetString("LastSave"), lastSave);

    Restart(save.Path());
    // Only StartGame is called here, because the heroes and the date have to come from the folder
    // and not from the fixture.
    StartGame();
    EXPECT_TRUE(IsShown("OfflineEarnings"));
    TapOn("DeclineMultiplier");
    EXPECT_EQ(Coins(), 120 * 9);
    Restart(); // before the folder goes, or quitting writes the save into it again
}

std::string LeavingName(const testing::TestParamInfo<Leaving>& info) {
    // Indexed by the enum's value, so the names must keep the order of Leaving. A new way of
    // leaving needs an entry here and in the Values below.
    constexpr const char* names[] = {"AdClosedEarly", "QuitWithThePopupUp", "FocusLostThenKilled"};
    return names[static_cast<int>(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Leavings, UnpaidOfferTest,
                         testing::Values(Leaving::AdClosedEarly, Leaving::QuitWithThePopupUp,
                                         Leaving::FocusLostThenKilled),
                         LeavingName);

} // namespace
