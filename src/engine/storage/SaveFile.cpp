#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Pages of log after which it is folded back into the file: at 4 kB a page, 128 kB. A save of a few dozen kilobytes
/// changes two or three pages a commit, so this folds back every dozen commits or so, a few times a minute of play.
constexpr int LogPages = 32;
/// Bytes of room that the log keeps when it starts over, so that the next commits need no new room on the disk.
constexpr int LogBytesKept = 256 * 1024;

/// What SQLite keeps beside the file.
constexpr const char* Companions[] = {"-journal", "-wal", "-shm"};

/// The file is not a sound database, as opposed to one that cannot be reached just now.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is in use by another connection just now.
struct Busy : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A full disk shows as SQLITE_FULL, or as an I/O error whose reason is lost or says that a file cannot grow.
bool OutOfRoom(sqlite3* database, int result) {
    const int error = database ? sqlite3_system_errno(database) : 0;
    const int primary = result & 0xff;
    return primary == SQLITE_FULL ||
           (primary == SQLITE_IOERR && (error == 0 || error == ENOSPC || error == EDQUOT || error == EFBIG));
}

/// SQLite's message, with the system's reason where there is one.
std::string Problem(sqlite3* database, int result) {
    std::string problem = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    const int primary = result & 0xff;
    const int error = database ? sqlite3_system_errno(database) : 0;
    if (error != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY ||
                       primary == SQLITE_PERM || primary == SQLITE_FULL))
        problem += fmt::format(" ({})", strerror(error));
    return problem;
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string problem = Problem(database, result);
    const int primary = result & 0xff;
    if (OutOfRoom(database, result))
        throw SaveFile::NoRoom(problem);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR)
        throw Damaged(problem);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw Busy(problem);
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

void Execute(sqlite3* database, const std::string& sql) {
    Check(database, sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr));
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
    if (access(folder.c_str(), W_OK) != 0) {
        const int error = errno;
        close(descriptor);
        throw std::runtime_error(fmt::format("{}: cannot be the save folder, as it cannot be written: {}",
                                             folder.string(), strerror(error)));
    }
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
        // Room for the longest name made beside the file, that of a copy being written.
        const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 16;
        if (file.string().size() > longest)
            throw std::runtime_error(fmt::format("its path is {} characters long, and a save can be kept only at a "
                                                 "path of at most {}",
                                                 file.string().size(), longest));
        try {
            if (!fs::exists(file) && fs::exists(copy))
                values = Recover(fmt::format("{} is missing", file.string()));
            else
                values = Read();
        } catch (const Damaged& damage) {
            values = Recover(fmt::format("{} is damaged ({})", file.string(), damage.what()));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), error.what()));
    }
    if (const std::string flaw = Flaw(); !flaw.empty()) {
        try {
            Replace(values, flaw);
        } catch (const NoRoom&) {
            startedWithoutRoom = true;
        } catch (const std::exception& error) {
            Log::Notice(error.what());
        }
    }
    KeepCopy();
}

std::string SaveFile::Flaw() {
    sqlite3* opened = database.get();
    if (sqlite3_db_readonly(opened, "main") == 1)
        return "it is marked read-only";
    if (Statement odd(opened, "SELECT type, name FROM sqlite_schema WHERE type IN ('trigger', 'view')"); odd.Step())
        return fmt::format("it has a {} named {}", odd.Text(0), odd.Text(1));
    std::vector<std::string> columns;
    for (Statement column(opened, "SELECT name || ':' || pk FROM pragma_table_info('settings')"); column.Step();)
        columns.push_back(column.Text(0));
    if (!columns.empty() && columns != std::vector<std::string>{"key:1", "value:0"})
        return fmt::format("its table of settings has the columns {}", fmt::join(columns, ", "));
    return "";
}

void SaveFile::Open(const fs::path& path) {
    database.reset();
    prepared = false;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);
    sqlite3_extended_result_codes(opened, 1);
    // Until the file has proved sound, closing it must leave it as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The folder lock already keeps other games out. Holding the file alone keeps the log's index in memory, so that
    // reading needs no room on the disk and no shared-memory file.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::CheckJournal() {
    const fs::path journal = WithSuffix(file, "-journal");
    std::error_code error;
    if (!fs::is_regular_file(file, error) || !fs::is_regular_file(journal, error) ||
        fs::file_size(journal, error) == 0 || error)
        return;
    // Opening the file would play its journal into it, so the journal is tried on a scratch copy.
    const fs::path trial = WithSuffix(file, ".check");
    const auto removeTrial = [&] {
        database.reset();
        for (const char* suffix : {"", "-journal"})
            fs::remove(WithSuffix(trial, suffix), error);
    };
    bool sound = true;
    try {
        removeTrial();
        fs::copy_file(file, trial);
        fs::copy_file(journal, WithSuffix(trial, "-journal"));
        Open(trial);
        Statement check(database.get(), "PRAGMA integrity_check(1)");
        sound = check.Step() && check.Text(0) == "ok";
    } catch (const Damaged&) {
        sound = false;
    } catch (const std::exception&) {
        // Without room for the scratch copy, the file is checked as it opens.
    }
    removeTrial();
    if (!sound)
        throw Damaged("it fails the integrity check once its journal is played");
}

SaveFile::Values SaveFile::Read() {
    // A copy exists only after a good start, so a file without the table has lost it.
    const bool mustHaveTable = fs::exists(file) && fs::exists(copy);
    if (const fs::file_status status = fs::symlink_status(file);
        fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        throw Damaged("it is not a file");
    // A companion that is not a file holds nothing of the save, and would keep it from opening.
    for (const char* suffix : Companions)
        if (const fs::path companion = WithSuffix(file, suffix);
            fs::exists(fs::status(companion)) && !fs::is_regular_file(fs::status(companion)))
            Log::Notice(fmt::format("{} is not a file; moved to {}", companion.string(),
                                    MoveAside(WithSuffix(file, suffix)).string()));
    std::vector<fs::path> made;
    for (const char* suffix : Companions)
        if (!fs::exists(fs::symlink_status(WithSuffix(file, suffix))))
            made.push_back(WithSuffix(file, suffix));
    try {
        CheckJournal();
        Open(file);
        return ReadOpened(mustHaveTable);
    } catch (const Damaged&) {
        // What opening made beside the file goes, so that it is moved aside as it was found.
        database.reset();
        std::error_code ignored;
        for (const fs::path& companion : made)
            if (fs::is_regular_file(companion, ignored) && fs::file_size(companion, ignored) == 0)
                fs::remove(companion, ignored);
        throw;
    }
}

SaveFile::Values SaveFile::ReadOpened(bool mustHaveTable) {
    sqlite3* opened = database.get();
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw Damaged("it fails the integrity check");

    Values values;
    if (Statement table(opened, "SELECT 1 FROM sqlite_schema WHERE name = 'settings'"); table.Step()) {
        for (Statement rows(opened, "SELECT key, value FROM settings"); rows.Step();)
            values[rows.Text(0)] = rows.Value(1);
    } else if (mustHaveTable) {
        throw Damaged("it has no table of settings");
    }
    try {
        Prepare();
    } catch (const NoRoom&) {
        // What is read is played; the file is made ready at the first write that finds room.
        startedWithoutRoom = true;
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void SaveFile::Prepare() {
    Execute(database.get(), fmt::format("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); "
                                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                                        "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                                        LogPages, LogBytesKept));
    prepared = true;
}

SaveFile::Values SaveFile::Recover(const std::string& problem) {
    const bool found = fs::exists(file);
    if (!fs::exists(copy)) {
        Log::Notice(fmt::format("{}; moved to {}", problem, MoveAside().string()));
        Log::Notice("There is no good copy: starting with a fresh save");
        return Read();
    }
    const fs::path draft = WithSuffix(file, ".new");
    std::error_code ignored;
    try {
        database.reset();
        if (fs::is_directory(copy))
            throw std::runtime_error("it is a folder");
        if (!fs::is_regular_file(copy))
            throw std::runtime_error("it is not a file");
        fs::remove(draft);
        fs::copy_file(copy, draft);
    } catch (const std::exception& error) {
        fs::remove(draft, ignored);
        throw std::runtime_error(fmt::format("{}, and {}, the copy kept to take its place, cannot be used ({}); both "
                                             "are left as they are",
                                             problem, copy.string(), error.what()));
    }
    if (found)
        Log::Notice(fmt::format("{}; moved to {}", problem, MoveAside().string()));
    else
        Log::Notice(problem);
    fs::rename(draft, file);
    try {
        Values values = Read();
        Log::Notice("Going on from the copy kept at the last good start");
        return values;
    } catch (const Damaged&) {
        Log::Notice(fmt::format("{} is damaged too; moved to {}", copy.string(), MoveAside().string()));
    }
    Log::Notice("There is no good copy: starting with a fresh save");
    return Read();
}

fs::path SaveFile::MoveAside() {
    if (database)
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
    const fs::path aside = MoveAside(file);
    for (const char* suffix : Companions)
        if (fs::exists(fs::symlink_status(WithSuffix(file, suffix))))
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    if (fs::exists(fs::symlink_status(file)))
        fs::rename(file, aside);
    return aside;
}

fs::path SaveFile::MoveAside(const fs::path& path) const {
    const auto taken = [](const fs::path& name) {
        if (fs::exists(fs::symlink_status(name)))
            return true;
        for (const char* suffix : Companions)
            if (fs::exists(fs::symlink_status(WithSuffix(name, suffix))))
                return true;
        return false;
    };
    fs::path aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    if (path == file)
        return aside;
    const fs::path moved = WithSuffix(aside, path.string().substr(file.string().size()));
    fs::rename(path, moved);
    return moved;
}

void SaveFile::KeepCopy() {
    const std::string fresh = WithSuffix(copy, ".new").string();
    std::error_code ignored;
    try {
        fs::remove(fresh);
        Statement vacuum(database.get(), "VACUUM INTO ?");
        vacuum.Bind(1, fresh);
        vacuum.Step();
        fs::rename(fresh, copy);
    } catch (const NoRoom&) {
        fs::remove(fresh, ignored);
        startedWithoutRoom = true;
    } catch (const std::exception& error) {
        fs::remove(fresh, ignored);
        Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), error.what()));
    }
}

void SaveFile::Store(const Values& values, const std::set<std::string>& keys) {
    if (!database)
        throw std::runtime_error("it is not open");
    if (!prepared)
        Prepare();
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement statement(database.get(), found == values.end() ? "DELETE FROM settings WHERE key = ?"
                                                                      : "REPLACE INTO settings VALUES(?, ?)");
            statement.Bind(1, key);
            if (found != values.end())
                std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute(database.get(), "COMMIT");
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::Write(const Values& values, const std::set<std::string>& changed) {
    std::set<std::string> keys = changed;
    if (needsAll)
        for (const auto& entry : values)
            keys.insert(entry.first);
    try {
        try {
            Store(values, keys);
        } catch (const NoRoom&) {
            // Folding the log back lets the commit reuse the log's room from its start.
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            Store(values, keys);
        }
    } catch (const NoRoom& error) {
        throw NoRoom(fmt::format("{}: {}", file.string(), error.what()));
    } catch (const Busy& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    } catch (const std::exception& refusal) {
        Replace(values, refusal.what());
        KeepCopy();
    }
    needsAll = false;
    freshRefused = false;
}

void SaveFile::Replace(const Values& values, const std::string& refusal) {
    if (freshRefused)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), refusal));
    fs::path aside;
    try {
        aside = MoveAside();
        Read();
    } catch (const std::exception& error) {
        freshRefused = true;
        std::error_code ignored;
        if (!database && fs::exists(file, ignored))
            try {
                Open(file);
            } catch (const std::exception&) {
                database.reset();
            }
        throw std::runtime_error(fmt::format("{} refuses to be written ({}) and cannot be replaced: {}", file.string(),
                                             refusal, error.what()));
    }
    Log::Notice(fmt::format("{} refuses to be written ({}); moved to {}, and a fresh save is written with all "
                            "progress",
                            file.string(), refusal, aside.string()));
    needsAll = true;
    std::set<std::string> keys;
    for (const auto& entry : values)
        keys.insert(entry.first);
    try {
        Store(values, keys);
        needsAll = false;
    } catch (const NoRoom& error) {
        throw NoRoom(fmt::format("{}: {}", file.string(), error.what()));
    } catch (const std::exception& error) {
        freshRefused = true;
        throw std::runtime_error(
            fmt::format("{}: a fresh save cannot be written either: {}", file.string(), error.what()));
    }
}

void SaveFile::Flush() {
    if (!database)
        throw std::runtime_error(fmt::format("{}: it is not open", file.string()));
    const int result = sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result == SQLITE_OK)
        return;
    const std::string problem = fmt::format("{}: {}", file.string(), Problem(database.get(), result));
    if (OutOfRoom(database.get(), result))
        throw NoRoom(problem);
    throw std::runtime_error(problem);
}

} // namespace engine
