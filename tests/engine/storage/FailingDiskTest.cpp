#include "engine/storage/FaultyDisk.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFile.h"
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

    /// What the folder holds when it is made, put back before each case.
    struct Snapshot {
        explicit Snapshot(const fs::path& folder) : folder(folder) { fs::copy(folder, kept.Path()); }
        void PutBack() const {
            for (const fs::path& entry : fs::directory_iterator(folder))
                fs::remove_all(entry);
            fs::copy(kept.Path(), folder);
        }
        fs::path folder;
        TemporaryFolder kept;
    };

    struct Situation {
        const char* name;
        std::function<void()> leave;
    };
    /// As a start may find the save: the last of them is damaged.
    std::vector<Situation> Situations() const {
        return {
            {"the save in its place", [] {}},
            // As a game killed between moving the file aside and putting the copy in its place leaves it.
            {"the save missing", [this] { fs::remove(file); }},
            {"the save cut short", [this] { fs::resize_file(file, 100); }},
        };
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

// A failing look at a file, opening or lock is no answer: never "missing", never "no copy", never damage.
TEST_F(FailingDisk, AFailingCallAtTheStartIsNoDamage) {
    Play(StepsBetweenSyncs * 3);
    const Save saved = Started();
    Restart();
    const Snapshot kept(folder.Path());
    const std::vector<Situation> situations = Situations();
    const struct {
        Call call;
        bool lasting; ///< Also tried to the end: a start cannot go on while every such call fails.
    } kinds[] = {{Call::Open, true},  {Call::Read, true},    {Call::Stat, true},
                 {Call::Lock, false}, {Call::Remove, false}, {Call::Rename, false}};
    for (const auto& [situation, leave] : situations) {
        for (const auto& [call, lasting] : kinds) {
            kept.PutBack();
            leave();
            const std::int64_t before = disk.Count(call);
            Restart(folder.Path());
            Restart();
            const std::int64_t calls = disk.Count(call) - before;
            ASSERT_GT(calls, 0) << situation << ", " << FaultyDisk::Name(call);
            for (std::int64_t first = 1; first <= calls; ++first) {
                SCOPED_TRACE(fmt::format("{}: {} {}", situation, FaultyDisk::Name(call), first));
                kept.PutBack();
                leave();
                Fail({.call = call, .first = first});
                Restart(folder.Path());
                EXPECT_EQ(Settings::All(), saved);
                Restart();
                disk.Heal();
                // Only what is damaged lies aside.
                EXPECT_EQ(fs::exists(file.string() + ".damaged-1"), situation == situations[2].name);
                EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
            }
            if (!lasting || situation != situations[0].name)
                continue;
            // One that lasts is reported in the game's words, and leaves the save as it is.
            SCOPED_TRACE(fmt::format("{} to the end", FaultyDisk::Name(call)));
            kept.PutBack();
            Fail({.call = call, .calls = FaultyDisk::Lasting});
            EXPECT_THAT([&] { Restart(folder.Path()); },
                        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                            HasSubstr(file.string() + ": cannot be opened"), testing::Not(HasSubstr("filesystem")))));
            EXPECT_EQ(Started(), saved);
        }
    }
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("fresh save"))));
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
        {"its log made a folder",
         [&] {
             fs::rename(log, log + ".moved");
             fs::create_directory(log);
         }},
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

// As on a phone whose disk has less room left than the save takes: choosing the file to go on from needs none.
TEST_F(FailingDisk, AFullDiskNeverRefusesAStartAndEveryKindOfNoRoomIsOne) {
    Play(StepsBetweenSyncs);
    const Save saved = Started();
    Restart();
    const Snapshot kept(folder.Path());
    const std::vector<Situation> situations = Situations();
    for (const auto& [situation, leave] : situations) {
        for (const int error : {ENOSPC, EDQUOT, EFBIG}) {
            SCOPED_TRACE(fmt::format("{}, {}", situation, strerror(error)));
            kept.PutBack();
            leave();
            const std::size_t seen = Reports().size();
            Fail({.call = Call::Write, .calls = FaultyDisk::Lasting, .error = error});
            ASSERT_NO_THROW(Restart(folder.Path()));
            EXPECT_EQ(Settings::All(), saved);
            Play(StepsFailing);
            const std::vector<std::string> reports = Reports();
            ASSERT_EQ(reports.size(), seen + 1);
            // In the game's words, naming the file once.
            EXPECT_THAT(reports.back(), testing::AllOf(HasSubstr("until there is room"),
                                                       HasSubstr(file.string() + ": the disk is full")));
            EXPECT_EQ(reports.back().find(file.string()), reports.back().rfind(file.string()));
            disk.Heal();
            Play(StepsUntilRetried);
            const Save played = Settings::All();
            EXPECT_EQ(Started(), played);
            EXPECT_EQ(Aside().size(), situation == situations[2].name ? 1u : 0u);
            Restart();
        }
    }
}

// A first start on a disk without room even for the save folder plays a fresh save, and keeps it once there is room.
TEST_F(FailingDisk, AFolderThatCannotBeMadeForWantOfRoomIsMadeWithAllProgressOnceThereIsRoom) {
    Restart();
    fs::remove_all(folder.Path());
    const std::size_t seen = Reports().size();
    Fail({.call = Call::Open, .calls = FaultyDisk::Lasting, .error = ENOSPC});
    ASSERT_NO_THROW(Restart(folder.Path()));
    EXPECT_TRUE(Settings::All().empty());
    Play(StepsFailing);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), seen + 1);
    EXPECT_THAT(reports.back(), testing::AllOf(HasSubstr("until there is room"), HasSubstr("the disk is full")));
    disk.Heal();
    Play(StepsUntilRetried);
    const Save played = Settings::All();
    EXPECT_EQ(Started(), played);
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "progress.db.good"));
}

// The copy may be newer than the save, as when an older save was put back in its place: while how new it is cannot be
// told, it is left as it is.
TEST_F(FailingDisk, ACopyThatCannotBeReadIsNeverReplaced) {
    Settings::SetInt("coins", 1);
    Restart();
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    const std::string older = Read(file);
    for (const int coins : {2, 3}) {
        Restart(folder.Path());
        Settings::SetInt("coins", coins);
        Restart();
    }
    fs::copy_file(file, file.string() + ".good", fs::copy_options::overwrite_existing);
    std::ofstream(file, std::ios::binary) << older;
    const Snapshot kept(folder.Path());
    const std::int64_t before = disk.Count(Call::Open);
    Restart(folder.Path());
    Restart();
    const std::int64_t opens = disk.Count(Call::Open) - before;
    for (std::int64_t first = 1; first <= opens; ++first) {
        SCOPED_TRACE(fmt::format("open {} of {}", first, opens));
        kept.PutBack();
        Fail({.call = Call::Open, .first = first, .error = ENOSPC});
        Restart(folder.Path());
        EXPECT_THAT(Settings::GetInt("coins"), testing::AnyOf(1, 3));
        Started();
        EXPECT_EQ(Settings::GetInt("coins"), 3);
        Restart();
    }
}

TEST_F(FailingDisk, AnInterruptedLockIsTakenAgain) {
    Restart();
    Fail({.call = Call::Lock, .error = EINTR});
    Restart(folder.Path());
    SaveFile::Values values;
    EXPECT_THAT([&] { SaveFile(folder.Path(), values); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another running game")));
}

// As when a game is stopped while its folder is replaced, and goes on later.
TEST_F(FailingDisk, AFolderMadeAgainIsHeldOnceItCanBe) {
    const fs::path moved = folder.Path().string() + ".old";
    std::unique_ptr<SaveFile> second;
    const struct {
        const char* name;
        std::function<void()> take, giveBack;
    } cases[] = {
        {"a file in its place", [&] { std::ofstream(folder.Path()) << "x"; }, [&] { fs::remove(folder.Path()); }},
        {"a new folder that a second game holds",
         [&] {
             fs::create_directory(folder.Path());
             SaveFile::Values values;
             second = std::make_unique<SaveFile>(folder.Path(), values);
         },
         [&] { second.reset(); }},
    };
    for (const auto& [name, take, giveBack] : cases) {
        SCOPED_TRACE(name);
        Play(StepsBetweenSyncs);
        fs::remove_all(moved);
        fs::rename(folder.Path(), moved);
        take();
        Play(StepsFailing);
        EXPECT_THAT(Reports(), testing::Contains(HasSubstr(folder.Path().string())));
        giveBack();
        Play(StepsUntilRetried);
        const Save played = Settings::All();
        EXPECT_EQ(Started(), played);
    }
    fs::remove_all(moved);
}

// A doubt leaves the log that holds committed progress until every key is written again: a kill at the first write
// after a failed look at the file finds all that was saved.
TEST_F(FailingDisk, AFailedLookAtTheFileKeepsWhatItsLogHolds) {
    constexpr int StepsAfterASync = 5;
    Play(StepsBetweenSyncs + StepsAfterASync);
    const int saved = played;
    const TemporaryFolder killed;
    bool looked = false, copied = false;
    SaveDisk::Judge([&](Call call) -> std::optional<int> {
        if (call == Call::Stat && !looked) {
            looked = true;
            return EIO;
        }
        if (call == Call::Write && looked && !copied) {
            copied = true;
            fs::copy(folder.Path(), killed.Path());
        }
        return std::nullopt;
    });
    Settings::SetInt("played", ++played);
    Play(StepsUntilRetried);
    SaveDisk::Judge({});
    ASSERT_TRUE(copied);
    Restart(killed.Path());
    EXPECT_GE(Settings::GetInt("played"), saved);
    Restart(); // before the copy goes, or quitting writes the save into it again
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
