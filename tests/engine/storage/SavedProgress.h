#pragma once

#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

/// A game whose save is kept in a folder of its own.
struct SavedProgress : EngineTest {
    SavedProgress() { Restart(folder.Path()); }
    /// The run ends before its folder goes.
    ~SavedProgress() override { Restart(); }

    /// Runs SQL on the save while no game has it.
    void Change(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    /// Runs SQL on `path` in a process that ends without closing it, as a game killed inside a write leaves it.
    static void RunAndDie(const std::filesystem::path& path, const std::string& sql) {
        if (const pid_t child = fork(); child == 0) {
            sqlite3* database = nullptr;
            sqlite3_open(path.c_str(), &database);
            sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
            _exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// What was moved aside as damaged.
    std::vector<std::filesystem::path> Aside() const {
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("progress.db.damaged"))
                aside.push_back(entry.path());
        return aside;
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "progress.db";
};
