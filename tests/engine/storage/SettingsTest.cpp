#include "engine/storage/Settings.h"

#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <fstream>

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct SavedProgress : EngineTest {
    SavedProgress() { Restart(folder.Path()); }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "progress.db";
};

} // namespace

TEST_F(SavedProgress, LastsAcrossRunsAndAValueOfAnotherTypeReadsAsTheDefault) {
    Settings::SetInt("coins", 12);
    Settings::SetFloat("fill", 2);
    Settings::SetString("'; DROP TABLE settings; --", "7");
    Settings::SetInt("gone", 1);
    RunFrames();
    Settings::DeleteKey("gone");
    Restart(folder.Path());

    EXPECT_EQ(Settings::GetInt("coins"), 12);
    EXPECT_EQ(Settings::GetFloat("fill"), 2);
    EXPECT_EQ(Settings::GetInt("'; DROP TABLE settings; --", -1), -1);
    EXPECT_EQ(Settings::GetString("coins", "none"), "none");
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(SavedProgress, ADamagedFileIsKeptAsideAndTheLastGoodCopyTakesItsPlace) {
    Settings::SetInt("coins", 12);
    Restart(folder.Path());
    int number = 0;
    for (const std::uintmax_t size : {0, 50, 5000}) {
        Restart();
        fs::resize_file(file, size);
        Restart(folder.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 12) << size;
        EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(++number)), size);
    }

    Restart();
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
        RunSeconds(3);
        EXPECT_FALSE(Settings::Sync());
    }
    EXPECT_THAT(Logged(), testing::ElementsAre(HasSubstr("progress.db")));
    RunSeconds(2);

    // What is on the disk now, without the save that quitting makes.
    const TemporaryFolder snapshot;
    fs::copy(folder.Path(), snapshot.Path());
    Restart(snapshot.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 12);
}

TEST_F(SavedProgress, ASecondGameOnTheSameFolderIsRefused) {
    SaveFile::Values values;
    EXPECT_THAT([&] { SaveFile(folder.Path(), values); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another running game")));
}
