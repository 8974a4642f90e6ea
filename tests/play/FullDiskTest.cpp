/*
 * Plays battles on a disk with little or no room and checks that wins outlast a restart. One
 * fixture mounts a really small disk, while the other makes writes fail on demand and can heal
 * them again. Both collect log lines, since what the game reports about saving is part of what is
 * checked.
 */
#include "engine/base/Log.h"
#include "engine/storage/FaultyDisk.h"
#include "play/PlayTest.h"
#include "support/SmallDisk.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The keys that a won battle moves.
Save Wins() {
    Save wins;
    // Reading with at throws if a key is missing, so this may be called only once a won battle has
    // stored all three.
    for (const char* key : {"TotalClearedLevels", "CurrentLevel", "Currency"})
        wins[key] = Settings::All().at(key);
    return wins;
}

class AllButFullDisk : public PlayTest {
protected:
    /// The game ends before its disk goes.
    ~AllButFullDisk() override { session.reset(); }
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs the administrator's rights";
    }

    // The listener writes into this list, so the list has to be declared first: it is then built
    // earlier and destroyed later.
    std::vector<std::string> logged;
    const Log::Listener listener{[this](const LogLine& line) { logged.push_back(line.message); }};
    const SmallDisk disk{1 << 20};
};

TEST_F(AllButFullDisk, KeepsEveryWin) {
    Launch({}, {.saveDir = disk.Path()});
    PlayBattles(4);
    const Save wins = Wins();
    session->Restart();
    EXPECT_EQ(Wins(), wins);
    EXPECT_THAT(logged, testing::Not(testing::Contains(HasSubstr("cannot be saved"))));
}

class DiskWithoutRoom : public PlayTest {
protected:
    // Members of this class are destroyed before the session in the base class, so the session is
    // ended here while the disk and the listener still exist.
    ~DiskWithoutRoom() override { session.reset(); }

    void Fill() {
        // Counting from the writes already made, this fails the next one and all that follow:
        // after 40 writes, the 41st is the first to fail.
        disk.Fail({.call = FaultyDisk::Call::Write,
                   .first = disk.Count(FaultyDisk::Call::Write) + 1,
                   .calls = FaultyDisk::Lasting,
                   .error = ENOSPC});
    }

    std::vector<std::string> logged;
    const Log::Listener listener{[this](const LogLine& line) { logged.push_back(line.message); }};
    FaultyDisk disk;
};

TEST_F(DiskWithoutRoom, StartsFromTheSaveWhenFullAndSavesOnceThereIsRoom) {
    Launch({}, {.saveDir = folder.Path()});
    PlayBattles(1);
    const Save saved = Wins();
    // Ending the session before the disk fills leaves the first win written while there was room.
    session.reset();

    Fill();
    logged.clear();
    Launch({}, {.saveDir = folder.Path()});
    EXPECT_EQ(Wins(), saved);
    PlayBattles(1);
    // The message is expected once for the whole time without room, not once per failed write. The
    // log was cleared above so that only this time counts.
    EXPECT_THAT(logged, testing::Contains(HasSubstr("until there is room")).Times(1));

    disk.Heal();
    PlayBattles(1);
    // These values include the battle won while the disk was full, so the last check also shows
    // that its win was saved later.
    const Save wins = Wins();
    session.reset();
    Launch({}, {.saveDir = folder.Path()});
    EXPECT_EQ(Wins(), wins);
}

} // namespace
