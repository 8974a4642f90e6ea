#include "engine/base/Log.h"
#include "play/PlayTest.h"
#include "support/SmallDisk.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The keys that a won battle moves.
Save Wins() {
    Save wins;
    for (const char* key : {"TotalClearedLevels", "CurrentLevel", "Currency"})
        wins[key] = Settings::All().at(key);
    return wins;
}

class AllButFullDisk : public PlayTest {
protected:
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs the administrator's rights";
    }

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

TEST_F(AllButFullDisk, StartsFromTheSaveWhenFullAndSavesOnceThereIsRoom) {
    Launch({}, {.saveDir = disk.Path()});
    PlayBattles(1);
    const Save saved = Wins();
    session.reset();

    disk.Fill(4096);
    logged.clear();
    Launch({}, {.saveDir = disk.Path()});
    EXPECT_EQ(Wins(), saved);
    PlayBattles(1);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("until there is room")).Times(1));

    disk.Empty();
    PlayBattles(1);
    const Save wins = Wins();
    session.reset();
    Launch({}, {.saveDir = disk.Path()});
    EXPECT_EQ(Wins(), wins);
}

} // namespace
