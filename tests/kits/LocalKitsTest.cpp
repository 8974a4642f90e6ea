/*
 * Plays the local ads, store, consent, notifications, remote configuration, journal and strings as
 * the game uses them, and checks what they leave in the save folder. Most tests launch the program
 * on a temporary folder, act through the service facades and the on-screen buttons, then compare
 * the noted callbacks or the log. A second launch on the same folder plays the part of a player
 * who quits and comes back, so a prepared kit file has to be written before the launch that should
 * read it. The last three tests need a small mounted disk to run out of room, and are skipped
 * where it cannot be mounted.
 */
#include "support/GameTest.h"

#include "app/setup/LocalKits.h"
#include "engine/storage/DiskRoom.h"
#include "engine/storage/Settings.h"
#include "kits/AdsKit.h"
#include "kits/local/EventJournal.h"
#include "kits/local/KitFile.h"
#include "kits/local/LocalAds.h"
#include "kits/local/TestStore.h"
#include "services/AdsManager.h"
#include "services/CustomEventTA.h"
#include "services/KestroPurchasing.h"
#include "services/RemoteConfigSDK.h"
#include "support/SmallDisk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <thread>

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using KestroLibrary::KestroPurchasing;
using kits::AdFate;

namespace {

// A product that can be bought again and again, unlike torvane_noads, which is owned after one
// sale.
constexpr const char* Coins = "torvane_coins_10k";

/// Opens a pipe for reading once a deadline has passed, which frees a writer that waits for a reader, so that a test
/// of a writer that would wait for good fails instead of hanging.
class LateReader {
public:
    LateReader(const std::filesystem::path& pipe, std::chrono::seconds deadline)
        : waiter([this, pipe, deadline](std::stop_token stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              // The predicate never holds, so a spurious wake-up goes back to waiting, and the
              // wait ends at the deadline or when a stop is requested. The mutex guards no data;
              // it is here because the wait needs a lock.
              std::condition_variable_any().wait_for(lock, stop, deadline, [] { return false; });
              // A stop before the deadline means that the test got by without a reader, so
              // `reader` stays -1. With O_NONBLOCK the pipe opens for reading at once, even if
              // nobody is writing to it.
              if (!stop.stop_requested())
                  reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
          }) {}
    // The thread holds `this`, so the object must stay where it was built.
    LateReader(const LateReader&) = delete;
    LateReader& operator=(const LateReader&) = delete;
    // The stop cuts the wait short, so a test that passes does not sit out the deadline. The join
    // has to come before `reader` is looked at, since the thread may be opening the pipe at that
    // moment; the jthread's own join would come after this body, too late to close what was
    // opened.
    ~LateReader() {
        waiter.request_stop();
        waiter.join();
        if (reader >= 0)
            close(reader);
    }

    // The thread opens the pipe only after the full deadline, so a descriptor here tells that the
    // time ran out while the test was still under way.
    bool WasNeeded() const { return reader >= 0; }

private:
    // Declared before the thread, because members are built in this order and the thread may write
    // here as soon as it runs. It is atomic because the test reads it while the thread is alive.
    std::atomic<int> reader = -1;
    std::jthread waiter;
};

// Runs the game with the local kits on a save folder that lasts for the whole test, so that
// launches within one test see each other's files.
class LocalKitsTest : public GameTest {
protected:
    // The members have their values before this body runs, so the folder and `adFate` are ready
    // for the first launch.
    LocalKitsTest() { Launch(); }
    // Ends the last run while `folder` and `happened` still exist: they are destroyed after this
    // body, and the run's callbacks refer to this object.
    ~LocalKitsTest() override { Restart(); }

    /// Starts the program anew on the same save folder, or on `saveDir`.
    void Launch(const std::filesystem::path& saveDir = {}) {
        // The order matters: Restart provides the `run` that the kits are installed on, and the
        // services start last because they turn to the kits, for instance to check the products on
        // sale.
        Restart(saveDir.empty() ? folder.Path() : saveDir);
        // The fate is read when an ad asks for it, not now, so a test can change `adFate` between
        // two requests without a new launch.
        InstallLocalKits(*run, {.nextAd = [this] { return adFate; }});
        StartServices();
    }

    // The frames before the tap give the kit's screen time to appear, and those after it let the
    // answer reach its callbacks.
    void Answer(const std::string& button) {
        RunFrames(3);
        TapOn(button);
        RunFrames(3);
    }

    // The text is copied into the action, which may run long after this call. The order of
    // `happened` is the order in which the callbacks ran.
    AdsManager::Action Note(const std::string& what) {
        return [this, what] { happened.push_back(what); };
    }

    // The record is cleared first, so a test sees only what was noted since its latest request.
    void RequestAd() {
        happened.clear();
        AdsManager::TryShowAd(Process(), AdsManager::AdType::Rewarded, "Here",
                              {Note("displayed"), Note("clicked"), Note("reward"), Note("failed"), Note("hidden")});
    }

    // The subscription is made on the purchasing service of the current launch, so a test calls
    // this again after each Launch. A sale paid before the call is still reported afterwards,
    // which several tests rely on.
    void ListenToPurchases() {
        KestroPurchasing::Instance->OnPurchase.Subscribe(
            Process(), [this](const std::string& id, bool) { happened.push_back(id); });
    }

    // The stream is a temporary, so the text is written out and the file closed by the end of the
    // statement, in time for a Launch that follows. A file that is already there is replaced.
    void WriteFile(const char* name, const std::string& text) const { std::ofstream(folder.Path() / name) << text; }

    TemporaryFolder folder;
    AdFate adFate = AdFate::Shown;
    // Launch leaves this as it is, so deliveries add up over restarts and a pack paid twice shows
    // as a second entry.
    std::vector<std::string> happened;
};

/// A kit's screen shows only when it is asked for, so a slip in it is looked for as the game starts.
TEST_F(LocalKitsTest, AScreenThatLacksAWidgetItsKitReachesIsRefusedAtTheStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"templates/kits/test_ad", "templates/kits/test_ad has no widget named AdClick"},
        {"templates/kits/consent", "templates/kits/consent has no widget named ConsentAllow"},
        {"templates/kits/test_store", "templates/kits/test_store has no widget named Product"},
    };
    for (const auto& [screen, problem] : cases) {
        // Restart and not Launch: the broken screen has to be in place before the kits are
        // installed, which is when the screens are checked.
        Restart(folder.Path());
        // The screen is sound apart from its one child, Other, so whichever widget the kit looks
        // for first is the one reported as absent.
        Write(screen, "rect: {anchor: fill}\nchildren: {Other: {}}");
        EXPECT_THAT([&] { InstallLocalKits(*run, {}); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(fmt::format("content/{}.yaml:1:", screen)), HasSubstr(problem))));
    }
}

TEST_F(LocalKitsTest, AProductThatTheTestStoreDoesNotOfferIsRefusedWithItsFile) {
    Restart(folder.Path());
    Write("catalogue/test_store", "type: TestStorePrices\noffers:\n  torvane_noads: {title: No Ads, price: 2.99}");
    InstallLocalKits(*run, {});
    StartServices();
    // The refusal does not leave StartServices as an exception; it is collected here as the run's
    // failure.
    EXPECT_THAT(TakeFailure(), HasSubstr("content/catalogue/test_store.yaml:3: the test store has no offer for "
                                         "'torvane_coins_10k', which the game sells"));
}

TEST_F(LocalKitsTest, ATestAdPaysOnlyWhenWatchedToTheEnd) {
    RequestAd();
    // A second request while the first is still waiting. Were it served too, the list below would
    // hold a second round of callbacks, or a second ad would be left on the screen.
    RequestAd();
    EXPECT_THAT(happened, IsEmpty());
    // A little longer than the ad, so that the sum of the frame times cannot fall just short of
    // its end.
    RunSeconds(kits::LocalAds::AdSeconds + 0.1f);
    Answer("AdContinue");
    EXPECT_THAT(happened, ElementsAre("displayed", "reward", "hidden"));
    EXPECT_FALSE(FindObject("TestAd")) << "a second tap asks for no second ad";

    // This ad is closed after a few frames, long before its end: the click is told, but no reward
    // comes between it and the close.
    RequestAd();
    Answer("AdClick");
    Answer("AdClose");
    EXPECT_THAT(happened, ElementsAre("displayed", "clicked", "hidden"));
}

TEST_F(LocalKitsTest, TheFacadeTellsOfTheRewardAndTheCloseAndEachImpressionIsPaid) {
    kits::Mediation().Rewarded.RevenuePaid.Subscribe(
        Process(), [this](const auto& unit, const auto&) { happened.push_back(unit); });
    // The revenue subscription above outlasts this call: the unit's name still arrives below,
    // ahead of the reward and the close.
    kits::Mediation().Rewarded.DetachAll();
    kits::Ads().ShowRewarded("Here", Note("reward"), Note("closed"));
    RunSeconds(kits::LocalAds::AdSeconds + 0.1f);
    Answer("AdContinue");
    EXPECT_THAT(happened, ElementsAre("test_rewarded", "reward", "closed"));
}

TEST_F(LocalKitsTest, AnAdThatStallsOrFailsHoldsUpNoOther) {
    // One run goes through the three fates in this order, so the failing ad is asked for while the
    // stalled one has not answered, and the last one follows a failure. The clicked ad has not
    // been watched or closed after five frames, so neither a reward nor a close is expected.
    const std::pair<AdFate, std::vector<std::string>> cases[] = {
        {AdFate::Stalls, {}}, {AdFate::Fails, {"failed"}}, {AdFate::Clicked, {"displayed", "clicked"}}};
    for (const auto& [fate, expected] : cases) {
        adFate = fate;
        RequestAd();
        RunFrames(5);
        EXPECT_EQ(happened, expected);
    }
}

TEST_F(LocalKitsTest, APaidPurchaseSurvivesRestartsUntilItIsDeliveredOnce) {
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    // The cancelled purchase must leave no sale behind, or the launches below would deliver two
    // packs instead of one.
    Answer("TestStoreCancel");
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    // The test does not listen in this launch, so the paid sale stays in the store's file for the
    // next one.
    Answer("TestStoreBuy");

    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ListenToPurchases();
        RunSeconds(3 * kits::TestStore::SecondsBetweenReports);
        // The list is not cleared between the launches: the first brings the one delivery, and the
        // second must add nothing to it, though three report intervals go by each time.
        EXPECT_THAT(happened, ElementsAre(Coins));
    }
}

TEST_F(LocalKitsTest, APackIsStillPaidAfterTheStoreLostItsFile) {
    for (int launch = 0; launch < 2; ++launch) {
        // Without its file the store no longer knows which transactions it has used, while the
        // save still remembers those it delivered. A transaction named like an earlier one would
        // be taken for delivered, and the second pack would be lost.
        std::filesystem::remove(folder.Path() / "test-store.json");
        Launch();
        // No jump in the first pass and an hour in the second, so the two sales are made at
        // different times.
        Clock::Jump(launch * 1h);
        ListenToPurchases();
        KestroPurchasing::Instance->InitiatePurchase(Coins);
        Answer("TestStoreBuy");
    }
    EXPECT_THAT(happened, ElementsAre(Coins, Coins));
}

TEST_F(LocalKitsTest, EveryIntactPaidSaleIsDeliveredFromADamagedFile) {
    // Sales of coins whose transactions begin with "t", and what of them can be read. The game pays a transaction
    // once, so each file has its own.
    const std::pair<const char*, int> files[] = {
        {R"({"salesMade": "three", "sales": [{"product": "$", "transaction": "t0", "finished": false}]})", 1},
        {R"({"salesMade": 1, "sales": [{"product": "$", "transaction": "t1", "finished": false},
            {"product": 7, "transaction": "t1b"}]})",
         1},
        {R"({"salesMade": 1, "sales": [42, {"product": "$", "transaction": "t2", "finished": false},
            {"product": "$", "transaction": "t2b", "finished": "no"}]})",
         2},
        {R"({"salesMade": 1, "sales": {"product": "$", "transaction": "t3", "finished": false}})", 0},
    };
    for (const auto& [text, intact] : files) {
        SCOPED_TRACE(text);
        std::string file = text;
        // Puts the product's id in place of each '$'. The search resumes at the inserted id, which
        // holds no '$' itself, so the loop ends.
        for (std::size_t at = 0; (at = file.find('$', at)) != file.npos;)
            file.replace(at, 1, Coins);
        WriteFile("test-store.json", file);
        Launch();
        // Each file is counted by itself, so what the previous one delivered is dropped before the
        // listener is added.
        happened.clear();
        ListenToPurchases();
        RunSeconds(2 * kits::TestStore::SecondsBetweenReports);
        // In the third file the 42 is skipped, and a sale whose `finished` is "no" still counts as
        // unfinished, which makes two. The last file holds an object where the list belongs, so
        // nothing is read from it and the count is zero.
        EXPECT_THAT(happened, Contains(Coins).Times(intact));
        // The original text is kept even when sales could be read from it, since the parts that
        // were skipped exist nowhere else.
        EXPECT_TRUE(exists(folder.Path() / "test-store.json.damaged-1"));
        // Frees the first number, so that the next file's copy is called damaged-1 as well.
        std::filesystem::remove(folder.Path() / "test-store.json.damaged-1");
    }
}

TEST_F(LocalKitsTest, ManySalesKeptByTheStoreAreEachDeliveredOnceInOneReport) {
    constexpr int Sales = 500;
    nlohmann::json sales = nlohmann::json::array();
    // Each sale has a transaction of its own, kept-0 to kept-499, because the game pays a
    // transaction once.
    for (int i = 0; i < Sales; ++i)
        sales.push_back({{"product", Coins}, {"transaction", fmt::format("kept-{}", i)}, {"finished", false}});
    WriteFile("test-store.json", nlohmann::json{{"salesMade", Sales}, {"sales", sales}}.dump());
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ListenToPurchases();
        // Two intervals leave no time to report 500 sales one by one, so they have to come
        // together.
        RunSeconds(2 * kits::TestStore::SecondsBetweenReports);
    }
    EXPECT_THAT(happened, Each(Coins));
    // The count covers both launches: 500 from the first and none from the second.
    EXPECT_EQ(happened.size(), Sales);
    // Sales that have been delivered are dropped from the file, so it does not grow with what was
    // sold before.
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(folder.Path() / "test-store.json"))["sales"].size(), 0);
}

// Each copy may hold a paid sale that was never delivered, so a later damage must not replace an earlier copy: not
// one of a file moved aside whole, nor one kept beside a file that could be read in part.
TEST_F(LocalKitsTest, EveryDamagedCopyOfAKitFileIsKeptUnderItsOwnNumber) {
    // The first and the third text break off before their brackets close, so nothing can be
    // parsed. The second is whole JSON with a wrong count, which is the case of a file read in
    // part.
    const std::string damages[] = {R"({"sales": [{"product": "a", "transaction": "t1", "finished": false})",
                                   R"({"salesMade": "two", "sales": []})", R"({"sales": [{"product": 3})"};
    for (const std::string& damage : damages) {
        WriteFile("test-store.json", damage);
        // Each launch finds the copies of the earlier ones and must take the next free number: 1,
        // 2, then 3.
        Launch();
    }
    for (std::size_t copy = 0; copy < std::size(damages); ++copy) {
        std::ifstream kept(folder.Path() / fmt::format("test-store.json.damaged-{}", copy + 1));
        // The stream iterator skips no white space, so the copy is compared byte for byte with
        // what was written.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damages[copy]) << copy + 1;
    }
}

TEST_F(LocalKitsTest, TwoSalesInOneSecondArePaidWhateverTheCountHolds) {
    // The first is the largest 32-bit signed integer, where counting one more sale would overflow;
    // the other two lie far outside the range of any 64-bit integer.
    for (const char* count : {"2147483647", "1e99", "-1e99"}) {
        SCOPED_TRACE(count);
        // The doubled braces are how fmt writes a single one, so the file reads, for instance,
        // {"salesMade": 1e99, "sales": []}.
        WriteFile("test-store.json", fmt::format(R"({{"salesMade": {}, "sales": []}})", count));
        Launch();
        happened.clear();
        ListenToPurchases();
        // The clock is not moved between the two sales, so neither the time nor the count in the
        // file is enough to tell them apart. With equal transactions the second would pass for
        // delivered, and one pack would be missing.
        for (int sale = 0; sale < 2; ++sale) {
            KestroPurchasing::Instance->InitiatePurchase(Coins);
            Answer("TestStoreBuy");
        }
        EXPECT_THAT(happened, ElementsAre(Coins, Coins));
    }
}

TEST_F(LocalKitsTest, AKitFileThatIsNotARegularFileIsMovedAside) {
    for (const char* name : {"test-store.json", "events.jsonl", "remote-config.json"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = folder.Path() / name;
        // The launch before this may have created the file, and mkfifo fails on a name that is
        // taken.
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        Launch();
        // The pipe itself was renamed, without being opened to see what it holds: opening a pipe
        // for reading can wait for a writer that never comes.
        EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::path(path) += ".damaged-1"));
        EXPECT_THAT(Logged(), Contains(HasSubstr(path.string() + " is moved aside")));
        std::filesystem::remove(std::filesystem::path(path) += ".damaged-1");
    }
}

// The kernel's view of a process's memory reads as a regular file that fails with an I/O error from its first byte.
TEST_F(LocalKitsTest, AStoresFileThatCannotBeReadIsKeptAndNoSaleIsTakenMeanwhile) {
    // The fixture's launch has left no test-store.json at this point, or making the link would
    // throw.
    std::filesystem::create_symlink("/proc/self/mem", folder.Path() / "test-store.json");
    Launch();
    ListenToPurchases();
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    Answer("TestStoreBuy");
    // Buy was tapped, but new sales cannot be stored without replacing sales that could not be
    // read, so nothing is sold or delivered.
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_THAT(Logged(), Contains(HasSubstr("test-store.json is ignored this time, and kept as it is")));
    EXPECT_THAT(Logged().back(), EndsWith("Declined"));
    // The link is still a link: the file was neither renamed nor replaced by a fresh one.
    EXPECT_TRUE(is_symlink(folder.Path() / "test-store.json"));
    EXPECT_FALSE(exists(folder.Path() / "test-store.json.damaged-1"));
}

TEST_F(LocalKitsTest, APipeInThePlaceOfTheStoresDraftHoldsUpNoSale) {
    const std::filesystem::path draft = folder.Path() / "test-store.json.new";
    // The pipe takes the name of the draft that the store writes before the file itself. Opening
    // it for writing in the plain way would block until somebody reads from it.
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    // Built before the purchase, so that the ten seconds cover the sale.
    const LateReader rescue(draft, 10s);
    ListenToPurchases();
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    Answer("TestStoreBuy");
    EXPECT_FALSE(rescue.WasNeeded()) << "the sale waited for someone to read the pipe";
    EXPECT_THAT(happened, ElementsAre(Coins));
    // Once the sale is recorded, neither the pipe nor a draft remains under this name.
    EXPECT_FALSE(exists(draft));
}

TEST_F(LocalKitsTest, AnOwnedProductIsReportedAtEveryStartAndNotSoldAgain) {
    KestroPurchasing::Instance->InitiatePurchase("torvane_noads");
    Answer("TestStoreBuy");
    // Takes the flag out of the save, so that after the relaunch it can only come from the store's
    // report of what is owned.
    Settings::DeleteKey("NoAdsPurchased");

    Launch();
    EXPECT_TRUE(Settings::GetFlag("NoAdsPurchased"));
    KestroPurchasing::Instance->InitiatePurchase("torvane_noads");
    // There is no button to answer here: the product is owned, so the request ends by itself.
    RunFrames(3);
    EXPECT_THAT(Logged().back(), EndsWith("AlreadyOwned"));
}

TEST_F(LocalKitsTest, ConsentAndNotificationsAreKeptAndADamagedFileIsMovedAside) {
    kits::Mediation().ShowConsentFlow(Process(), [this](const auto&) { happened.push_back("completed"); });
    Answer("ConsentAllow");
    EXPECT_THAT(happened, ElementsAre("completed"));
    // Due in an hour, so it is still waiting when the next launch looks its id up.
    const int id = kits::Notifications().Send({"Gift", "Ready", Clock::Now() + 1h}, "channel");
    // Breaks the store's file alone; the consent and the notification have files of their own and
    // must come through the launch.
    WriteFile("test-store.json", "{\"sales\": [");

    Launch();
    EXPECT_TRUE(kits::Mediation().HasUserConsent());
    EXPECT_EQ(kits::Notifications().Status(id), kits::NotificationStatus::Scheduled);
    EXPECT_TRUE(exists(folder.Path() / "test-store.json.damaged-1"));

    kits::Mediation().ShowDebugger();
    Answer("MediationClose");
    EXPECT_FALSE(FindObject("MediationStatus"));
}

TEST_F(LocalKitsTest, ADamagedKitFileIsReportedByTheFieldAndWhatItHolds) {
    // The remaining fields of a notification, all in order, so that `fireTime` is the one thing to
    // complain about.
    const std::string notification =
        R"("id": 1, "channel": "c", "title": "Gift", "text": "Ready", "smallIcon": "", "largeIcon": "")";
    const struct {
        const char* file;
        std::string text;
        const char* problem;
    } cases[] = {
        {"notifications.json", R"({"lastId": 1, "notifications": [{"fireTime": "soon", )" + notification + "}]}",
         "notifications.json is ignored: 'fireTime' must be a date, not \"soon\""},
        {"notifications.json", R"({"lastId": 1, "notifications": [{"fireTime": 5, )" + notification + "}]}",
         "notifications.json is ignored: 'fireTime' must be a text, not 5"},
        {"notifications.json", R"({"notifications": []})", "notifications.json is ignored: 'lastId' is missing"},
        {"notifications.json", R"({"lastId": 1, "notifications": 3})",
         "notifications.json is ignored: 'notifications' must be a list"},
        {"consent.json", R"({"given": "yes"})", "consent.json is ignored: 'given' must be true or false, not \"yes\""},
        {"remote-config.json", "[1]", "remote-config.json is ignored: it holds a list of 1, not an object of fields"},
        {"consent.json", R"({"given": [[[1]]]})",
         "consent.json is ignored: 'given' must be true or false, not a list of 1"},
        {"consent.json", "{\n  \"given\": yes\n}", "consent.json:2:12: is ignored: it is not JSON here"},
        {"consent.json", "{\"given\": ", "consent.json:1:11: is ignored: it ends too soon"},
    };
    for (const auto& [file, text, problem] : cases) {
        WriteFile(file, text);
        Launch();
        EXPECT_THAT(Logged(), Contains(HasSubstr(problem)));
        // A file that was left in place would be reported again in the next case; removing one
        // that has been moved aside does nothing.
        std::filesystem::remove(folder.Path() / file);
    }
}

// Each of these once crashed or refused every start, or slowed it by seconds.
TEST_F(LocalKitsTest, AKitFileBeyondItsBoundsIsSetAsideByNameAndTheGamePlaysOn) {
    const auto nested = [](const std::string& before, int levels, const std::string& after) {
        // Gives `levels` lists, one inside the other. The second case puts 32 of them into a field
        // of an object, which makes 33 levels, one more than the 32 allowed; the first has
        // 100,000, to try the depth of the stack.
        return before + std::string(levels, '[') + std::string(levels, ']') + after;
    };
    // Would be valid JSON, as blanks may come before the object, so its size is the one reason to
    // refuse it.
    const std::string tooLarge = std::string(kits::KitFile::LargestFile, ' ') + R"({"given": true})";
    // The bound 9007199254740992 is 2 to the power of 53, up to which a double holds each whole
    // number exactly. 1e400 is too large for a double, and -18446744073709551615 is below the
    // smallest 64-bit integer.
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {nested("", 100'000, ""), "it nests lists and objects more than 32 deep"},
        {nested(R"({"lastId": 1, "salesMade": 1, "given": true, "x": )", 32, "}"),
         "it nests lists and objects more than 32"},
        {R"({"given": true, "salesMade": 1, "x": 1e400})", "it holds a number beyond ±9007199254740992"},
        {R"({"given": true, "lastId": -18446744073709551615})", "it holds a number beyond"},
        {tooLarge, "it is larger than 8388608 bytes"},
    };
    for (const auto& [text, problem] : cases) {
        for (const char* file : {"consent.json", "notifications.json", "test-store.json", "remote-config.json"}) {
            SCOPED_TRACE(fmt::format("{}: {}", file, problem));
            WriteFile(file, text);
            Launch();
            EXPECT_THAT(Logged(), Contains(HasSubstr(fmt::format("{} is ignored: {}", file, problem))));
            // Only the remote configuration is the publisher's, and left where it is.
            const bool movesAside = std::string_view(file) != "remote-config.json";
            EXPECT_EQ(exists(folder.Path() / (file + std::string(".damaged-1"))), movesAside);
            std::filesystem::remove(folder.Path() / file);
            // Lets the next text for this file be numbered 1 again. Removing a name that does not
            // exist is no error, so the remote configuration needs no case of its own.
            std::filesystem::remove(folder.Path() / (file + std::string(".damaged-1")));
        }
    }
    // After all the refused files a new consent must still be written and read back by the next
    // launch.
    kits::Mediation().ShowConsentFlow(Process(), [](const auto&) {});
    Answer("ConsentAllow");
    Launch();
    EXPECT_TRUE(kits::Mediation().HasUserConsent());
}

TEST_F(LocalKitsTest, ABadRemoteValueOrFileGivesAWarningAndTheDefault) {
    // Two values are good, and three cannot be used: a time of 99999999999, which no 32-bit
    // integer holds, a number in place of a title, and the priority 6. Each bad one falls back to
    // its own default and leaves its neighbours alone.
    WriteFile("remote-config.json", R"({"altLevels": 1, "ad_break_int_time": 99999999999, "ad_break_int_title": 4,
        "whitelist_priorityLevel": 6, "additional_whiteListCountries": ["NZ"]})");
    Launch();
    EXPECT_EQ(RemoteConfigSDK::altLevels(), 1);
    EXPECT_THAT(RemoteConfigSDK::additionalWhiteListCountries(), ElementsAre("NZ"));
    EXPECT_EQ(RemoteConfigSDK::adBreakIntTime(), 3);
    EXPECT_EQ(RemoteConfigSDK::adBreakIntTitle(), "AD BREAK");
    EXPECT_EQ(RemoteConfigSDK::whiteListPriorityLevel(), kits::EventPriority::P2);
    EXPECT_THAT(Logged(), Contains(HasSubstr("cannot be used")).Times(3));

    WriteFile("remote-config.json", "[1]");
    Launch();
    // The 1 of the launch before is gone: when the file as a whole is ignored, the default applies
    // again.
    EXPECT_EQ(RemoteConfigSDK::altLevels(), 0);
    EXPECT_THAT(Logged(), Contains(HasSubstr("remote-config.json is ignored")));
}

TEST_F(LocalKitsTest, TheJournalHasALineForEachEventAndStaysSmall) {
    // Thirty events of 100,000 characters come to about 3 MB, while the journal has to stay within
    // MaxBytes.
    for (int i = 0; i < 30; ++i)
        kits::Analytics().Design(std::string(100'000, 'x'));
    kits::Analytics().Coins(kits::ResourceFlow::Sink, 50, "Up\"grade");

    const std::filesystem::path path = folder.Path() / "events.jsonl";
    EXPECT_LE(file_size(path), kits::EventJournal::MaxBytes);
    std::ifstream file(path);
    nlohmann::json last;
    // Parsing throws on a broken line, so this also checks that whatever cut the journal down left
    // whole lines.
    for (std::string line; std::getline(file, line);)
        last = nlohmann::json::parse(line);
    EXPECT_EQ(last["event"], "Resource");
    // This JSON type sorts its keys, so the expected text is in alphabetical order whatever order
    // the journal wrote. The quote within the item type comes back escaped.
    EXPECT_EQ(last["fields"].dump(),
              R"({"amount":50,"currency":"Coins","flow":"Sink","itemId":"Coins50","itemType":"Up\"grade"})");
}

TEST_F(LocalKitsTest, EachCustomEventIsJournalledWithItsOwnFieldsOnly) {
    CustomEventTA("UpgradePurchase", {{"source", "a shop with a long name"}}, true)
        .AddParam("building", "a building with a long name")
        .AddParam("level", 2)
        .Fire();
    // Has one parameter and no data, so anything carried over from the event before would show in
    // its fields.
    CustomEventTA("EnemyDeath").AddParam("EnemyKilled", "tower_brawler").Fire();

    std::ifstream file(folder.Path() / "events.jsonl");
    // The ordered type keeps the fields as they stand in the file, so the comparisons below check
    // their order too.
    std::vector<nlohmann::ordered_json> custom;
    for (std::string line; std::getline(file, line);)
        if (nlohmann::ordered_json record = nlohmann::ordered_json::parse(line); record["event"] == "Custom")
            custom.push_back(record["fields"]);
    // An assertion that ends the test, because reaching for the last but one of fewer than two
    // would be undefined. Counting from the end passes over any custom events that the launch
    // itself wrote.
    ASSERT_GE(custom.size(), 2u);
    EXPECT_EQ(custom.end()[-2].dump(),
              R"({"name":"UpgradePurchase","parameters.building":"a building with a long name",)"
              R"("parameters.level":2,"data.source":"a shop with a long name","calledExplicitly":true})");
    EXPECT_EQ(custom.back().dump(), R"({"name":"EnemyDeath","parameters.EnemyKilled":"tower_brawler"})");
}

TEST_F(LocalKitsTest, StringsAreLookedUpByKeyAndABadLineIsNamed) {
    Content::Overlay("words.txt", "# A comment\n\nSUM = 1 + 1 = 2\\nAgreed? \r\nnonsense\n");
    EXPECT_THAT([] { kits::Localization().Parse(Content::Load<TextAsset>("words")); },
                ThrowsMessage<ContentError>(StartsWith("content/words.txt:4")));
    EXPECT_EQ(kits::Localized("SUM"), "1 + 1 = 2\nAgreed?");
    EXPECT_EQ(kits::Localized("MISSING"), "MISSING");
}

TEST_F(LocalKitsTest, StringsAreReadAsAnEditorWritesThemAndAKeyWrittenTwiceIsRefused) {
    // The literal is split because a hexadecimal escape takes all the hex digits that follow: the
    // F of FUSE would become part of \xBF.
    Content::Overlay("marked.txt", "\xEF\xBB\xBF"
                                   "FUSE_MATERIALS = Fuse two!\r\nVICTORY = Won\r\n");
    kits::Localization().Parse(Content::Load<TextAsset>("marked"));
    EXPECT_EQ(kits::Localized("FUSE_MATERIALS"), "Fuse two!");
    EXPECT_EQ(kits::Localized("VICTORY"), "Won");

    // The lines end in a lone carriage return, as some editors write them; the tab inside a value
    // is kept.
    Content::Overlay("lone.txt", "CLAIM = Take\tit\rBACK = Back \xE2\x86\x90\r");
    kits::Localization().Parse(Content::Load<TextAsset>("lone"));
    EXPECT_EQ(kits::Localized("CLAIM"), "Take\tit");
    EXPECT_EQ(kits::Localized("BACK"), "Back \xE2\x86\x90");

    // A key that no lookup could match as it was meant is refused too.
    const std::pair<std::string, std::string> refused[] = {
        {"OK = OK\r\nCLAIM = Claim\r\n# Again:\r\nOK = Fine\r\n", "content/twice.txt:4: the key OK is also on line 1"},
        {"OK = OK\nCLAIM = Claim\nok = Fine\n", "content/twice.txt:3: the key ok is also on line 1, as OK"},
        {"OK = OK\n\xEF\xBB\xBF"
         "CLAIM = Claim\n",
         "content/twice.txt:2: the key '\xEF\xBB\xBF"
         "CLAIM' has more"},
        {"FUSE MATERIALS = Fuse\n", "content/twice.txt:1: the key 'FUSE MATERIALS' has more than letters"},
        // What the font would draw as a blank or a '?', where the author meant a letter.
        {"OK = OK\nCLAIM = Cl\x80im\n", "content/twice.txt:2: column 11: the byte 0x80 is not UTF-8"},
        {std::string("OK = O\0K\n", 9), "content/twice.txt:1: column 7: the control character U+0000"},
        {"# \x1b[31m\nOK = OK\n", "content/twice.txt:1: column 3: the control character U+001B"},
        {"OK = \xC0\xAF\n", "content/twice.txt:1: column 6: the byte 0xC0 is not UTF-8"},
        {"OK = \xED\xA0\x80\n", "content/twice.txt:1: column 6: the byte 0xED is not UTF-8"},
        {"OK = \xE2\x82\n", "content/twice.txt:1: column 6: the byte 0xE2 is not UTF-8"},
    };
    int count = 0;
    // Takes copies, because `error` is changed below to carry the name of the text.
    for (auto [text, error] : refused) {
        SCOPED_TRACE(text);
        // A name of its own, since a text that loads is kept.
        const std::string name = fmt::format("twice{}", ++count);
        Content::Overlay(name + ".txt", text);
        // The expected messages say `twice`; for the first case content/twice.txt:4 becomes
        // content/twice1.txt:4.
        error.replace(error.find("twice"), 5, name);
        // Columns count from 1 and point at the byte at fault: in `OK = ` followed by 0xC0, five
        // characters come first, so it is column 6.
        EXPECT_THAT([&] { kits::Localization().Parse(Content::Load<TextAsset>(name)); },
                    ThrowsMessage<ContentError>(StartsWith(error)));
    }
}

// A sale is paid for once the player taps buy. Its record shares the save's room, so that a game killed before it
// saved the delivery still delivers it once there is room again.
TEST_F(LocalKitsTest, APackBoughtOnAFullDiskIsDeliveredOnceThereIsRoom) {
    const SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs the administrator's rights";
    Launch(disk.Path());
    // Leaves half of the reserve free. Other kit files stay out of that room, but the record of a
    // sale may use it.
    disk.Fill(DiskRoom::Reserve / 2);
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    RunFrames(3);
    // A bare tap and not Answer, which would run frames at once: the disk has to fill up between
    // the tap and the next frame.
    TapOn("TestStoreBuy");
    disk.Fill(0); // Nothing more reaches the disk: the game is killed before its save holds the delivery.
    RunFrames(3);
    // Ends the run while the disk is still full, so that quitting cannot save the delivery after
    // all.
    Restart();

    disk.Empty();
    happened.clear();
    for (int launch = 0; launch < 2; ++launch) {
        Launch(disk.Path());
        ListenToPurchases();
        RunSeconds(2 * kits::TestStore::SecondsBetweenReports);
    }
    // Two launches with room again give one pack: the first delivers the sale from its record, and
    // the second finds it delivered.
    EXPECT_THAT(happened, ElementsAre(Coins));
    EXPECT_TRUE(
        std::ranges::any_of(Settings::All(), [](const auto& entry) { return entry.first.starts_with("Delivered_"); }));
    Restart(); // before the disk goes, or quitting writes the save into its folder again
}

// On a disk with no room at all the record of a sale cannot be kept, so the store takes no payment.
TEST_F(LocalKitsTest, ASaleThatCannotBeRecordedIsRefused) {
    const SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs the administrator's rights";
    Launch(disk.Path());
    ListenToPurchases();
    disk.Fill(0);
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    RunFrames(3);
    TapOn("TestStoreBuy");
    // Waits out two reports, since a sale that had been taken after all could also arrive late.
    RunSeconds(2 * kits::TestStore::SecondsBetweenReports);
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_THAT(Logged(), Contains(HasSubstr("test-store.json could not be written")));

    // The run ends before the disk is emptied, so it cannot use the new room to store anything.
    // The launch after that shows that no trace of the sale was kept to be delivered later.
    Restart();
    disk.Empty();
    Launch(disk.Path());
    ListenToPurchases();
    RunSeconds(2 * kits::TestStore::SecondsBetweenReports);
    EXPECT_THAT(happened, IsEmpty());
    Restart();
}

TEST(KitFiles, LeaveTheRoomThatTheSaveNeeds) {
    const SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs the administrator's rights";
    const std::filesystem::path events = disk.Path() / "events.jsonl", old = disk.Path() / "events.old.jsonl";
    std::ofstream(old) << std::string(200'000, 'o');
    std::ofstream(events) << std::string(100'000, 'e');
    // With 8 KB left the journal can write only by giving up its own files: the old one is
    // deleted, and the current one starts again with little more than the new event.
    disk.Fill(8192);

    kits::EventJournal(disk.Path()).Write("Kit", "Event", {});
    EXPECT_FALSE(exists(old));
    EXPECT_LT(file_size(events), 1000u);
    const std::uintmax_t room = space(disk.Path()).available;
    EXPECT_GE(room, DiskRoom::Reserve);

    disk.Fill(DiskRoom::Reserve);
    // Measured after filling, because the room that is left need not be exactly what was asked
    // for. Neither write below may take any of it, and both pass without an exception.
    const std::uintmax_t full = space(disk.Path()).available;
    kits::KitFile(disk.Path(), "notifications.json").Write({{"lastId", 1}});
    kits::EventJournal(disk.Path()).Write("Kit", "Event", {});
    EXPECT_FALSE(exists(disk.Path() / "notifications.json"));
    EXPECT_EQ(space(disk.Path()).available, full);
}

} // namespace
