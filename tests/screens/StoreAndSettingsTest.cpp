/*
 * Tests the store and the settings menu by tapping through them, while the kit records purchases,
 * notifications and links. The gift tests freeze the calendar, so that times derived from it can
 * be compared exactly, but simulated frame time goes on and drives the countdown. The time of the
 * next gift lives in the NextFreeCoins setting, which must be written before OpenStore. The
 * settings tests compare what the switches show with what is saved.
 */
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "screens/ScreensTest.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreViewController.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class StoreTest : public ScreensTest {
protected:
    /// However many frames the start takes, the calendar stands still. Again after each restart.
    static void StopTheClock() {
        Clock::Replace([] { return StoppedAt; });
    }
    static constexpr DateTime StoppedAt = std::chrono::sys_days(std::chrono::year(2030) / 3 / 4) + 9h;

    void OpenStore() {
        FinishOnboarding();
        StartGame();
        kit->ads.FinishInitializing();
        RunFrames(10);
        FindFirst<StoreViewController>()->OpenMenu();
        RunFrames();
    }
    static bool GiftIsReady() { return Named("FreeCoins").Require<Button>().IsInteractable(); }
};

TEST_F(StoreTest, StaysShutDuringTheOnboarding) {
    // The save has no finished onboarding here, so the menu must refuse to open and must not mark
    // the store's hint as done either.
    StartGame();
    FindFirst<StoreViewController>()->OpenMenu();
    EXPECT_FALSE(IsShown("StoreView") || Settings::GetFlag("StoreOb"));
}

TEST_F(StoreTest, TheCoinDisplayOpensItOnceAlsoOverAnotherMenuButNotInBattle) {
    FinishOnboarding();
    StartGame();
    TapWhenShown("HeadquartersButton");
    TapWhenShown("CoinPill");
    TapWhenShown("CoinPill");
    EXPECT_TRUE(IsShown("StoreView"));
    // The second tap on the coin display must not add the store again, which would raise this
    // count.
    EXPECT_EQ(MenuController::MenusOpen().size(), 3u);

    StartBattle();
    TapOn("CoinPill");
    EXPECT_FALSE(IsShown("StoreView"));
}

TEST_F(StoreTest, EachRowSellsItsProductAndPurchasesAreDelivered) {
    OpenStore();
    // Invoking the click directly buys from each row wherever it lies on the screen.
    for (const PurchaseButton* row : FindAll<PurchaseButton>())
        row->purchaseBtn->onClick.Invoke();
    ASSERT_EQ(kit->store.requests.size(), 4u);
    for (const std::string& product : kit->store.requests)
        kit->store.Pay(product);

    EXPECT_EQ(Coins(), 610'000);
    EXPECT_EQ(Reported("Resource Source Coins 100000 IAP Coins100000"), 1);
    // One of the four rows disappears after its purchase, and the banner is gone as well. The
    // other three stay on sale.
    EXPECT_EQ(FindAll<PurchaseButton>().size(), 3u);
    EXPECT_EQ(kit->ads.bannerShown, false);
}

TEST_F(StoreTest, TheGiftIsCollectedOnceAndEachCloseLeavesOneNotificationForIt) {
    StopTheClock();
    OpenStore();
    TapOn("FreeCoins");
    const int gift = Coins();
    TapOn("FreeCoins");
    // Without this check, a gift that never paid would pass the comparison below as 0 equal to 0.
    EXPECT_GT(gift, 0);
    EXPECT_EQ(Coins(), gift);
    const std::optional<DateTime> next = Clock::Parse(Settings::GetString("NextFreeCoins"));
    ASSERT_TRUE(next);
    // The wait counts from the moment of collecting: taken at 09:00, the next gift is due at
    // 13:00.
    EXPECT_EQ(*next, StoppedAt + 4h);

    EXPECT_FALSE(Settings::HasKey("LastNotification"));
    // Each close schedules a notification for the same gift, so it has to replace the one before.
    // Five closes leave one entry, and LastNotification holds its id.
    for (int close = 0; close < 5; ++close) {
        TapOn("CloseStore");
        FindFirst<StoreViewController>()->OpenMenu();
        RunFrames();
    }
    ASSERT_EQ(kit->notifications.Entries().size(), 1u);
    const auto& [id, entry] = *kit->notifications.Entries().begin();
    EXPECT_EQ(Settings::GetInt("LastNotification"), id);
    EXPECT_EQ(entry.notification.fireTime, *next);
}

// The gift waits four hours. A time further ahead, or one that cannot be read, is not believed.
TEST_F(StoreTest, TheGiftIsLockedForAtMostItsOwnWait) {
    const DateTime now = StoppedAt;
    // No value means that the gift is ready. Three hours ahead is kept as it is, while 24 hours
    // ahead is cut to four, so from 09:00 the lock ends at 13:00 on the same day.
    const std::pair<std::string, std::optional<std::chrono::hours>> cases[] = {
        {Clock::Format(now - 1min), std::nullopt},
        {Clock::Format(now + 3h), 3h},
        {Clock::Format(now + 4h), 4h},
        {Clock::Format(now + 24h), 4h},
        {Clock::Format(now + 24h * 3653), 4h},
        {"10000-01-01T00:00:00Z", 4h},
        {"soon", 4h},
        {"", 4h},
    };
    for (const auto& [stored, locked] : cases) {
        SCOPED_TRACE(stored);
        Restart();
        StopTheClock();
        Settings::SetString("NextFreeCoins", stored);
        OpenStore();
        EXPECT_EQ(GiftIsReady(), !locked);
        const std::optional<DateTime> next = Clock::Parse(Settings::GetString("NextFreeCoins"));
        if (locked) {
            // The limit is also written back, so the setting holds a readable time within four
            // hours even if it held "soon" before.
            EXPECT_EQ(next, now + *locked);
        }
    }
}

TEST_F(StoreTest, TheGiftReturnsWhenItsTimerRunsOut) {
    StopTheClock();
    Settings::SetString("NextFreeCoins", Clock::Format(StoppedAt + 62s));
    OpenStore();
    EXPECT_EQ(TextOf("GiftTimer/Label"), "00:01:02");
    // The calendar stands still, so it is frame time that counts down. Of the 62 seconds about 2
    // are left after this, and the gift must return within the next 4.
    RunSeconds(60);
    EXPECT_FALSE(GiftIsReady());
    EXPECT_TRUE(RunUntil(GiftIsReady, 4));
}

class SettingsMenuTest : public ScreensTest {
protected:
    void OpenSettings() {
        StartGame();
        TapOn("SettingsButton");
        RunFrames();
    }
    // A switch is a slider that rests at 1 for on and at 0 for off.
    static float Shown(const std::string& toggle) { return Named(toggle).Require<Slider>().Value(); }
};

TEST_F(SettingsMenuTest, QuickPressesLeaveEverySwitchShowingWhatIsSaved) {
    // Saved before the menu opens, so the switch has to take its first position from the setting.
    Settings::SetFlag("Rumble", false);
    OpenSettings();
    EXPECT_EQ(Shown("RumbleToggle"), 0);
    // The second press on the music switch follows without a wait and must bring it back to on.
    // The sound goes off and the rumble, off before, goes on.
    for (const char* toggle : {"MusicToggle", "MusicToggle", "SoundToggle", "RumbleToggle"})
        TapOn(toggle);
    RunSeconds(0.2f);

    EXPECT_THAT((std::array{Shown("MusicToggle"), Shown("SoundToggle"), Shown("RumbleToggle")}), ElementsAre(1, 0, 1));
    // The effects volume is read with a default of 1, so a 0 can only come from a saved value.
    EXPECT_THAT(
        (std::array{Settings::GetInt("MusicVolume"), Settings::GetInt("EffectsVolume", 1), Settings::GetInt("Rumble")}),
        ElementsAre(1, 0, 1));
    EXPECT_EQ(Reported("Design SettingsToggle:Sound:OFF"), 1);
}

TEST_F(SettingsMenuTest, LinksOpenAndPrivacyNeedsTheDetailedConsentFlow) {
    OpenSettings();
    TapOn("Website");
    EXPECT_THAT(kit->links, ElementsAre(StartsWith("https://")));
    TapOn("Privacy");
    EXPECT_TRUE(kit->ads.finishConsent);

    TapOn("CloseSettings");
    // Changed while the menu is closed, so that opening it again has to decide anew whether the
    // button is shown.
    kit->ads.consentFlowType = kits::ConsentFlowType::Terms;
    TapOn("SettingsButton");
    EXPECT_FALSE(IsShown("Privacy"));
}

TEST_F(SettingsMenuTest, FifteenQuickTapsRevealTheDebugTools) {
    OpenSettings();
    const auto tap = [this](int times) {
        for (int i = 0; i < times; ++i)
            TapOn("DebugTrigger");
    };
    // One tap short of fifteen. If these still counted after the pause, the next tap would already
    // reveal the tools.
    tap(14);
    RunSeconds(5);
    tap(15); // The first of these only ends the run that went stale.
    EXPECT_FALSE(IsShown("DebugHolder"));
    tap(1);
    EXPECT_TRUE(IsShown("DebugHolder"));
}

} // namespace
