#include "engine/storage/FaultyDisk.h"
#include "engine/storage/SavedProgress.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cstring>

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;
using Call = FaultyDisk::Call;
using Fault = FaultyDisk::Fault;
using Save = std::map<std::string, Settings::Value>;

namespace {

/// The save reaches its files through a disk that fails on purpose.
struct FailingDisk : SavedProgress {
    FailingDisk() {
        Restart();
        Restart(folder.Path());
    }
    ~FailingDisk() override { Restart(); }

    /// A frame a step: changes a counter and one of a few dozen other keys, deletes one now and then, and at times
    /// waits for the disk, as a pause does.
    void Play(int steps) {
        for (int step = 0; step < steps; ++step) {
            ++played;
            Settings::SetInt("played", played);
            Settings::SetString(fmt::format("key{}", played % KeysChanged), fmt::format("value {}", played));
            if (played % KeysChanged == 0)
                Settings::DeleteKey(fmt::format("key{}", played % (KeysChanged / 2)));
            if (played % StepsBetweenSyncs == 0)
                Settings::Sync();
            RunFrames();
        }
    }

    /// From the next call of its kind on.
    void Fail(Fault fault) {
        fault.first += disk.Count(fault.call);
        disk.Fail(fault);
    }

    /// After a quit, what a start on a sound disk reads.
    Save Started() {
        Restart();
        disk.Heal();
        Restart(folder.Path());
        return Settings::All();
    }

    /// What the disk holds now, without the save that quitting makes: a start from a copy of the folder reads it.
    Save OnDisk() {
        const TemporaryFolder snapshot;
        fs::copy(folder.Path(), snapshot.Path());
        Restart(snapshot.Path());
        Save saved = Settings::All();
        Restart();
        return saved;
    }

    /// The reports of the save's failures.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const std::string& line : Logged())
            if (line.find("cannot be saved") != std::string::npos)
                reports.push_back(line);
        return reports;
    }

    static constexpr int KeysChanged = 40;
    static constexpr int StepsBetweenSyncs = 25;
    /// Long enough for a few of the retries, which come a second apart.
    static constexpr int StepsFailing = 200;
    static constexpr int StepsUntilRetried = 61;

    FaultyDisk disk;
    int played = 0;
};

TEST_F(FailingDisk, AFailingCallIsNoDamageAndTheNextWriteThatGoesThroughWritesEveryKey) {
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {
        {"six writes", {.call = Call::Write, .calls = 6}},
        {"eight writes refused", {.call = Call::Write, .calls = 8, .error = EACCES}},
        {"writes for a while", {.call = Call::Write, .first = 3, .calls = 40}},
        {"a sync", {.call = Call::Sync}},
        {"syncs for a while", {.call = Call::Sync, .calls = 10}},
        {"a truncation", {.call = Call::Truncate}},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        Restart();
        for (const fs::path& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry);
        Restart(folder.Path());
        Play(StepsBetweenSyncs * 3);
        const std::int64_t failures = disk.Failures();
        const std::size_t seen = Reports().size();
        Fail(fault);
        Play(StepsFailing);
        EXPECT_GT(disk.Failures(), failures);
        disk.Heal();
        Play(StepsUntilRetried);
        const Save played = Settings::All();
        EXPECT_EQ(OnDisk(), played);
        EXPECT_THAT(Aside(), testing::IsEmpty());
        // Once for the run of failures, if the game saw it.
        const std::vector<std::string> reports = Reports();
        ASSERT_LE(reports.size(), seen + 1);
        for (auto report = reports.begin() + static_cast<long>(seen); report != reports.end(); ++report) {
            EXPECT_THAT(*report, HasSubstr(file.string()));
            EXPECT_THAT(*report, testing::Not(HasSubstr("until there is room")));
        }
    }
}

// As a dying card does, from any of the calls of a few frames on.
TEST_F(FailingDisk, WhenCallsFailFromSomeMomentOnTheLastSavedProgressIsKept) {
    constexpr std::int64_t Moments = 10;
    std::vector<Fault> faults;
    for (std::int64_t first = 1; first <= Moments; ++first)
        for (const Call call : {Call::Write, Call::Sync, Call::Read})
            faults.push_back({.call = call, .first = first, .calls = FaultyDisk::Lasting});
    faults.push_back({.call = Call::Write, .calls = FaultyDisk::Lasting, .error = EACCES});
    faults.push_back({.call = Call::Truncate, .calls = FaultyDisk::Lasting});
    faults.push_back({.call = Call::Open, .calls = FaultyDisk::Lasting});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fmt::format("{} {} on, {}", FaultyDisk::Name(fault.call), fault.first, strerror(fault.error)));
        Play(StepsBetweenSyncs * 3);
        Settings::Sync();
        const int saved = played;
        Fail(fault);
        Play(StepsFailing);
        const int failedFrom = played;
        Started();
        // What went through in spite of the fault stays too.
        EXPECT_GE(Settings::GetInt("played"), saved);
        EXPECT_LE(Settings::GetInt("played"), failedFrom);
        played = Settings::GetInt("played");
        EXPECT_THAT(Aside(), testing::IsEmpty());
    }
}

TEST_F(FailingDisk, AFailingCallAtTheStartIsNoDamage) {
    Play(StepsBetweenSyncs * 3);
    const Save saved = Started();
    for (const Call call : {Call::Open, Call::Read}) {
        Restart();
        const std::int64_t before = disk.Count(call);
        Restart(folder.Path());
        const std::int64_t calls = disk.Count(call) - before;
        ASSERT_GT(calls, 0);
        for (std::int64_t first = 1; first <= calls; ++first) {
            SCOPED_TRACE(fmt::format("{} {}", FaultyDisk::Name(call), first));
            Restart();
            Fail({.call = call, .first = first});
            Restart(folder.Path());
            EXPECT_EQ(Settings::All(), saved);
            disk.Heal();
        }
        // One that lasts is reported, and leaves the save as it is.
        Restart();
        Fail({.call = call, .calls = FaultyDisk::Lasting});
        EXPECT_THAT([&] { Restart(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + ": cannot be opened")));
        EXPECT_EQ(Started(), saved);
    }
    EXPECT_THAT(Aside(), testing::IsEmpty());
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("damaged"))));
}

TEST_F(FailingDisk, AFileChangedUnderTheGameIsWrittenAgainWithAllProgress) {
    const std::string log = file.string() + "-wal";
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"truncated", [&] { fs::resize_file(file, 0); }},
        {"its first page zeroed",
         [&] {
             std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
             header << std::string(4096, '\0');
         }},
        {"deleted with its log",
         [&] {
             fs::remove(file);
             fs::remove(log);
         }},
        {"its log deleted", [&] { fs::remove(log); }},
        {"the copy put in its place",
         [&] { fs::copy_file(file.string() + ".good", file, fs::copy_options::overwrite_existing); }},
        {"the folder deleted", [&] { fs::remove_all(folder.Path()); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        for (const bool playsOn : {false, true}) {
            Restart(folder.Path());
            Play(StepsBetweenSyncs * 2 + 1);
            change();
            if (playsOn)
                Play(StepsBetweenSyncs);
            const Save played = Settings::All();
            EXPECT_EQ(Started(), played);
        }
    }
}

TEST_F(FailingDisk, AnIoErrorWhoseReasonIsLostIsNotTakenForAFullDisk) {
    Play(StepsBetweenSyncs);
    Fail({.call = Call::Write, .calls = FaultyDisk::Lasting, .error = 0});
    Play(StepsFailing);
    EXPECT_THAT(Reports(), testing::ElementsAre(testing::AllOf(HasSubstr("cannot be saved just now"),
                                                               HasSubstr(file.string() + ": disk I/O error"))));
}

TEST_F(FailingDisk, AFolderThatCannotBeWrittenForAWhileIsWrittenOnceItCan) {
    Play(StepsBetweenSyncs);
    Fail({.call = Call::Write, .calls = FaultyDisk::Lasting, .error = EROFS});
    Play(StepsFailing);
    ASSERT_THAT(Reports(), testing::ElementsAre(HasSubstr("Read-only file system")));
    disk.Heal();
    Play(StepsUntilRetried);
    const Save played = Settings::All();
    EXPECT_EQ(OnDisk(), played);
    EXPECT_THAT(Aside(), testing::IsEmpty());
}

TEST_F(FailingDisk, ASaveThatIsALinkToADeviceOrInALoopIsNamedAndMovedAside) {
    Settings::SetInt("coins", 12);
    Restart(folder.Path());
    int number = 0;
    for (const fs::path& target : {fs::path("/dev/null"), file}) {
        SCOPED_TRACE(target.string());
        Restart();
        fs::remove(file);
        fs::create_symlink(target, file);
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 12);
        EXPECT_THAT(Logged(), testing::Contains(HasSubstr(file.string() + " is damaged (it is not a file)")));
        EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged-" + std::to_string(++number)));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

} // namespace
