#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The file is not a sound database, as opposed to one that cannot be reached just now.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string problem = sqlite3_errmsg(database);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw Damaged(problem);
    throw std::runtime_error(problem);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// `value` must outlive the statement.
    void Bind(int index, const std::string& value) {
        Check(database, sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr));
    }
    void Bind(int index, int value) { Check(database, sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(database, sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, std::monostate /*unreadable*/) { Check(database, sqlite3_bind_null(statement, index)); }

    /// True while there is a row.
    bool Step() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
    }

    /// Numbers beyond the game's range stop at its ends. A NULL or a blob keeps its key, with no value to read.
    Settings::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return Narrow<int>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return Narrow<float>(sqlite3_column_double(statement, column));
        case SQLITE_TEXT: return Text(column);
        default: return std::monostate{};
        }
    }

private:
    template <class To, class From>
    static To Narrow(From value) {
        return static_cast<To>(
            std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

} // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("{}: cannot be the save folder: {}", folder.string(), strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("{}: another running game is using this save folder", folder.string()));
    }
}

SaveFile::FolderLock::~FolderLock() {
    close(descriptor);
}

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const fs::path& folder, Values& values)
    : lock(folder), file(fs::absolute(folder) / "progress.db"), copy(WithSuffix(file, ".good")) {
    try {
        try {
            values = Read();
        } catch (const Damaged& damage) {
            Log::Notice(
                fmt::format("{} is damaged ({}); moved to {}", file.string(), damage.what(), MoveAside().string()));
            values = Recover();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), error.what()));
    }
    KeepCopy();
}

SaveFile::Values SaveFile::Read() {
    // A copy exists only after a good start, so a file without the table has lost it.
    const bool mustHaveTable = fs::exists(file) && fs::exists(copy);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);
    // Until the file has proved sound, closing it must leave it as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw Damaged("it fails the integrity check");
    if (!mustHaveTable)
        Execute(opened, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");

    Values values;
    for (Statement rows(opened, "SELECT key, value FROM settings"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    Execute(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

SaveFile::Values SaveFile::Recover() {
    if (fs::exists(copy)) {
        fs::copy_file(copy, file);
        try {
            Values values = Read();
            Log::Notice("Going on from the copy kept at the last good start");
            return values;
        } catch (const Damaged&) {
            Log::Notice(fmt::format("{} is damaged too; moved to {}", copy.string(), MoveAside().string()));
        }
    }
    Log::Notice("There is no good copy: starting with a fresh save");
    return Read();
}

fs::path SaveFile::MoveAside() {
    database.reset();
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(WithSuffix(file, suffix)))
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    return aside;
}

void SaveFile::KeepCopy() {
    const std::string fresh = WithSuffix(copy, ".new").string();
    try {
        fs::remove(fresh);
        Statement vacuum(database.get(), "VACUUM INTO ?");
        vacuum.Bind(1, fresh);
        vacuum.Step();
        fs::rename(fresh, copy);
    } catch (const std::exception& error) {
        Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), error.what()));
    }
}

void SaveFile::Write(const Values& values, const std::set<std::string>& changed) {
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            Statement statement(database.get(), found == values.end() ? "DELETE FROM settings WHERE key = ?"
                                                                      : "REPLACE INTO settings VALUES(?, ?)");
            statement.Bind(1, key);
            if (found != values.end())
                std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute(database.get(), "COMMIT");
    } catch (const std::exception& error) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void SaveFile::Flush() {
    const int result = sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
}

} // namespace engine
