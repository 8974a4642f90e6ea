/*
 * Checks that progress survives restarts, damaged files, failed writes and rival games. The tests
 * set values through Settings, end the run, spoil something in the save folder, start again and
 * compare what is read, logged and left on the disk. Restart() without a path lets go of the
 * folder and has to come before files are touched; Restart(folder.Path()) starts a game on it.
 * Three kinds of file matter throughout: the save, its ".good" copy, and the ".damaged-N" files
 * set aside.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/FaultyDisk.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SavedProgress.h"
#include "support/FullDisk.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

TEST_F(SavedProgress, LastsAcrossRunsAndAValueOfAnotherTypeReadsAsTheDefault) {
    Settings::SetInt("coins", 12);
    Settings::SetFloat("fill", 2);
    Settings::SetString("'; DROP TABLE settings; --", "7");
    Settings::SetInt("gone", 1);
    RunFrames();
    // Frames have run since the key was set, so this is more than taking back a change of the same
    // frame.
    Settings::DeleteKey("gone");
    Restart(folder.Path());

    EXPECT_EQ(Settings::GetInt("coins"), 12);
    EXPECT_EQ(Settings::GetFloat("fill"), 2);
    // The key comes back unharmed, but its value is the string "7", which is not converted: the
    // default -1 is returned.
    EXPECT_EQ(Settings::GetInt("'; DROP TABLE settings; --", -1), -1);
    EXPECT_EQ(Settings::GetString("coins", "none"), "none");
    EXPECT_FALSE(Settings::HasKey("gone"));
}

// The number runs on through both loops: the three cut files become .damaged-1 to .damaged-3, the
// folder and the pipe 4 and 5. Every pass starts from the save that the pass before it restored
// from the copy.
TEST_F(SavedProgress, ADamagedFileIsKeptAsideAndTheLastGoodCopyTakesItsPlace) {
    Settings::SetInt("coins", 12);
    Restart(folder.Path());
    int number = 0;
    // An empty file, one shorter than SQLite's 100-byte header, and one that does not end on a
    // page boundary.
    for (const std::uintmax_t size : {0, 50, 5000}) {
        Restart();
        fs::resize_file(file, size);
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 12) << size;
        EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(++number)), size);
    }
    using Make = void (*)(const fs::path&);
    // Opening a pipe for reading alone waits for a writer, so a start that did so here would hang
    // instead of failing. The casts give both lambdas the one type that the list needs.
    for (const Make make : {Make([](const fs::path& path) { fs::create_directory(path); }),
                            Make([](const fs::path& path) { mkfifo(path.c_str(), 0600); })}) {
        Restart();
        fs::remove(file);
        make(file);
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 12);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-" + std::to_string(++number)));
    }
    // As a game killed between moving the file aside and putting the copy in its place leaves it.
    Restart();
    fs::remove(file);
    Restart(folder.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 12);

    Restart();
    // With the save and its copy both unreadable there is nothing left to go back to, and the
    // start has to say that it begins anew.
    for (const char* name : {"progress.db", "progress.db.good"})
        std::ofstream(folder.Path() / name) << std::string(4096, 'x');
    Restart(folder.Path());
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_THAT(Logged().back(), HasSubstr("fresh save"));
}

TEST_F(SavedProgress, AFailedWriteIsReportedOnceAndRetried) {
    {
        const FullDisk full;
        Settings::SetInt("coins", 12);
        // Long enough for several attempts, yet the log below must hold exactly one line.
        RunSeconds(3);
        EXPECT_FALSE(Settings::Sync());
    }
    EXPECT_THAT(Logged(), testing::ElementsAre(HasSubstr("progress.db")));
    // The disk has room again; no value is set here, so only a retry can bring the coins to the
    // disk.
    RunSeconds(2);

    // What is on the disk now, without the save that quitting makes.
    const TemporaryFolder snapshot;
    fs::copy(folder.Path(), snapshot.Path());
    Restart(snapshot.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 12);
    // Lets go of the snapshot before its folder is removed at the end of the test.
    Restart();
}

// The fixture's own game holds the folder, so the refusal has to work within one process too.
TEST_F(SavedProgress, ASecondGameOnTheSameFolderIsRefused) {
    SaveFile::Values values;
    EXPECT_THAT([&] { SaveFile(folder.Path(), values); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another running game")));
}

TEST_F(SavedProgress, AFolderThatCannotHoldTheSaveIsRefusedWithTheReason) {
    SaveFile::Values values;
    fs::path deep = folder.Path();
    // Adds 6 * 101 = 606 characters to the path, while each name stays short enough for a file
    // system: only the length of the whole is at fault.
    for (int depth = 0; depth < 6; ++depth)
        deep /= std::string(100, 'd');
    EXPECT_THAT([&] { SaveFile(deep, values); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("characters long")));

    const TemporaryFolder other;
    // A temporary that ends with this line: it leaves a save behind and no longer holds the
    // folder, so the next attempt fails by its opens and not by a second game.
    SaveFile(other.Path(), values);
    FaultyDisk disk;
    disk.Fail({.call = FaultyDisk::Call::Open, .calls = FaultyDisk::Lasting, .error = EROFS});
    EXPECT_THAT([&] { SaveFile(other.Path(), values); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Read-only file system")));
}

// Spoils a sound save in ways that mostly show only on writing. Where `refused` is true, the file
// must end up aside and a new one take all keys; where it is false, the save must stay in place
// and work on.
TEST_F(SavedProgress, AFileThatRefusesWritesIsKeptAsideAndAFreshOneHoldsAllProgress) {
    const struct {
        const char* name;
        std::function<void(SavedProgress&)> spoil;
        bool refused = true;
    } cases[] = {
        {"a write version from the future",
         [](SavedProgress& test) {
             std::fstream header(test.file, std::ios::in | std::ios::out | std::ios::binary);
             // Byte 18 of an SQLite header is the write version. SQLite knows 1 and 2, and treats
             // a file with a higher one as read-only, so reading alone reveals nothing.
             header.seekp(18);
             header.put(3);
         }},
        {"a write version beyond a signed byte",
         [](SavedProgress& test) {
             std::fstream header(test.file, std::ios::in | std::ios::out | std::ios::binary);
             header.seekp(18);
             // Read as a signed byte, 200 is -56 and would pass for a version below 2.
             header.put(static_cast<char>(200));
         }},
        {"a folder in place of the shared memory",
         [](SavedProgress& test) { fs::create_directory(test.file.string() + "-shm"); }, false},
        {"a folder in place of the log", [](SavedProgress& test) { fs::create_directory(test.file.string() + "-wal"); },
         false},
        {"a folder in place of the journal",
         [](SavedProgress& test) { fs::create_directory(test.file.string() + "-journal"); }, false},
        {"an extra column",
         [](SavedProgress& test) {
             test.Change("ALTER TABLE settings ADD COLUMN extra; INSERT INTO settings VALUES('extra', 1, 2)");
         }},
        {"a view",
         [](SavedProgress& test) {
             // Selecting from the view gives the same rows as before, but SQLite refuses to insert
             // into a view that has no trigger for it.
             test.Change("ALTER TABLE settings RENAME TO kept; CREATE VIEW settings AS SELECT key, value FROM kept");
         }},
        {"a check that refuses the next value",
         [](SavedProgress& test) {
             // The 12 already saved passes the check and is carried over; the 13 that the test
             // sets next does not.
             test.Change("ALTER TABLE settings RENAME TO kept; "
                         "CREATE TABLE settings(key TEXT PRIMARY KEY, value CHECK(value <> 13)); "
                         "INSERT INTO settings SELECT * FROM kept; DROP TABLE kept");
         }},
        {"a trigger that undoes writes",
         [](SavedProgress& test) {
             // No statement fails here: the insert succeeds and the trigger then empties the
             // table, so only a look at the rows shows that the write was lost.
             test.Change("CREATE TRIGGER undo AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
         }},
        {"a trigger that refuses writes",
         [](SavedProgress& test) {
             test.Change("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END");
         }},
    };
    for (const auto& [name, spoil, refused] : cases) {
        SCOPED_TRACE(name);
        Restart();
        for (const fs::path& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry);
        Restart(folder.Path());
        Settings::SetInt("coins", 12);
        Settings::SetString("hero", "Optico");
        Restart();
        spoil(*this);
        // The log keeps the lines of earlier cases, so only those from here on count for this one.
        const std::size_t seen = Logged().size();
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 12);
        Settings::SetInt("coins", 13);
        RunFrames();
        // True for the refused files as well: by then the progress is in the file that replaced
        // them.
        EXPECT_TRUE(Settings::Sync());
        const std::string aside = file.string() + ".damaged-1";
        EXPECT_EQ(fs::exists(aside), refused);
        const std::vector<std::string> logged = Logged(),
                                       latest(logged.begin() + static_cast<long>(seen), logged.end());
        EXPECT_EQ(testing::Value(latest, testing::Contains(HasSubstr("refuses to be written"))), refused);
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 13);
        // This key was not changed after the file was spoiled, so it shows that every key was
        // carried over, not just the latest change.
        EXPECT_EQ(Settings::GetString("hero"), "Optico");
    }
}

TEST_F(SavedProgress, ACopyThatIsAFolderNeitherStartsAfreshNorLosesTheDamagedFile) {
    Settings::SetInt("coins", 12);
    Restart();
    fs::remove(file.string() + ".good");
    fs::create_directory(file.string() + ".good");
    fs::resize_file(file, 100);
    // The second start must fail just as the first did, which shows that the first moved nothing
    // aside and began no fresh save.
    for (int start = 0; start < 2; ++start)
        EXPECT_THAT([&] { Restart(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + ".good, the copy")));
    EXPECT_EQ(fs::file_size(file), 100);

    fs::remove(file.string() + ".good");
    EXPECT_NO_THROW(Restart(folder.Path()));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("fresh save")));
}

TEST_F(SavedProgress, ADamagedFileIsMovedAsideWithItsCompanionsAsFound) {
    Settings::SetInt("coins", 12);
    Restart(folder.Path());
    Restart();
    // A game killed inside a large write leaves a hot journal with the pages as they were.
    RunAndDie(file, "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; "
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                    "INSERT INTO settings SELECT 'filler' || i, randomblob(3000) FROM n");
    // Its first page as kept there is damaged, where the journal's checksum does not look.
    const fs::path journal = file.string() + "-journal";
    std::string text = Read(journal);
    ASSERT_GT(text.size(), 4096u);
    // The header's sector size, most significant byte first. The header fills one sector, and a
    // record begins with a four-byte page number: with 512, the first page's content starts at
    // 516. Without the unsigned casts a byte above 127 would turn negative.
    const auto sector =
        static_cast<std::size_t>(static_cast<unsigned char>(text[22]) << 8 | static_cast<unsigned char>(text[23]));
    text.replace(sector + 4, 16, 16, 'x');
    std::ofstream(journal, std::ios::binary) << text;
    // Taken before the start, to show that the file is set aside as it was, without the journal
    // having been rolled back into it.
    const std::string foundFile = Read(file);
    std::ofstream(file.string() + "-wal", std::ios::binary) << "stale";

    Restart(folder.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 12);
    const std::string aside = file.string() + ".damaged-1";
    EXPECT_EQ(Read(aside), foundFile);
    EXPECT_EQ(Read(aside + "-journal"), text);
    EXPECT_EQ(Read(aside + "-wal"), "stale");
}

// Whatever it holds, a file set aside costs a start nothing: it is never read again.
TEST_F(SavedProgress, WhatLiesAsideIsNeverWeighedAgain) {
    Settings::SetInt("coins", 1);
    Restart();
    const std::string older = Read(file);
    Restart(folder.Path());
    Settings::SetInt("coins", 2);
    Restart();
    const std::string aside = file.string() + ".damaged-1";
    // What lies aside is sound and newer than the save, so a start that considered it would read
    // 2.
    fs::rename(file, aside);
    std::ofstream(file, std::ios::binary) << older;
    Restart(folder.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 1);
    Restart();
    EXPECT_THAT(Aside(), testing::ElementsAre(aside));
}

TEST_F(SavedProgress, ACopyThatIsNotADatabaseIsSetAsideAndASoundOneKeptInTheSameRun) {
    // The length is given because the text ends in a zero byte, at which the constructor would
    // otherwise stop.
    const std::string header("SQLite format 3\0", 16);
    const struct {
        const char* name;
        std::string junk;
    } copies[] = {
        {"text", "coins = 12\n"},
        {"random bytes", std::string(5000, '\x9c')},
        {"a database header and then nothing of one", header + std::string(8192, 'x')},
        {"an empty file", ""},
    };
    const fs::path copy = file.string() + ".good";
    // Gives the coins, or -1 if the table has no such row, -2 if the table cannot be read, and -3
    // if there is no regular file.
    const auto coinsInTheCopy = [&] {
        if (!fs::is_regular_file(copy))
            return -3;
        sqlite3* database = nullptr;
        int coins = -1;
        // Read-only, so that looking neither creates nor changes the copy.
        if (sqlite3_open_v2(copy.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                database, "SELECT value FROM settings WHERE key = 'coins'",
                [](void* found, int, char** values, char**) {
                    *static_cast<int*>(found) = std::stoi(values[0]);
                    return 0;
                },
                &coins, nullptr);
            if (sqlite3_exec(database, "SELECT count(*) FROM settings", nullptr, nullptr, nullptr) != SQLITE_OK)
                coins = -2;
        }
        // SQLite wants a handle closed even when opening it failed.
        sqlite3_close(database);
        return coins;
    };
    for (const auto& [name, junk] : copies) {
        for (const bool saveThere : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, saveThere ? "beside a sound save" : "alone"));
            Restart();
            for (const fs::path& entry : fs::directory_iterator(folder.Path()))
                fs::remove_all(entry);
            Restart(folder.Path());
            Settings::SetInt("coins", 12);
            Restart();
            std::ofstream(copy, std::ios::binary) << junk;
            if (!saveThere)
                fs::remove(file);
            Restart(folder.Path());
            // Alone, the junk leaves nothing to restore, so the start is a fresh one and the
            // default comes back.
            EXPECT_EQ(Settings::GetInt("coins", -1), saveThere ? 12 : -1);
            EXPECT_THAT(Aside(), testing::ElementsAre(file.string() + ".damaged-1"));
            EXPECT_EQ(Read(file.string() + ".damaged-1"), junk);
            // Before the game writes anything more.
            EXPECT_EQ(coinsInTheCopy(), saveThere ? 12 : -1);
        }
    }
}

// A start weighs the copy as it lies, with what its log holds, and leaves both as they were.
TEST_F(SavedProgress, AFileIsWeighedWhereItLiesWithItsLog) {
    Settings::SetInt("coins", 12);
    Restart();
    const fs::path copy = file.string() + ".good";
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    // A game killed after a commit leaves it in the log.
    RunAndDie(copy, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                    "REPLACE INTO settings VALUES('coins', 99); PRAGMA user_version = 100");
    // Removed so that the check further down can tell whether weighing leaves one behind.
    fs::remove(copy.string() + "-shm");
    const std::string foundFile = Read(copy), foundLog = Read(copy.string() + "-wal");
    ASSERT_FALSE(foundLog.empty());

    const SaveDatabase::Contents contents = SaveDatabase::Weigh(copy, true);
    EXPECT_EQ(contents.generation, 100);
    EXPECT_EQ(std::get<int>(contents.values.at("coins")), 99);
    EXPECT_EQ(Read(copy), foundFile);
    EXPECT_EQ(Read(copy.string() + "-wal"), foundLog);
    EXPECT_FALSE(fs::exists(copy.string() + "-shm"));

    Restart(folder.Path());
    // The save holds 12; the copy's generation of 100 makes it the newer of the two, so the game
    // goes on from there.
    EXPECT_EQ(Settings::GetInt("coins"), 99);
}
