#include "engine/storage/SaveDatabase.h"

#include "engine/storage/FileCalls.h"
#include "engine/storage/SaveCause.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveNames.h"
#include "engine/storage/SaveRetry.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Pages of log after which it is folded back into the file: at 4 kB a page, 128 kB. A save of a few dozen kilobytes
/// changes two or three pages a commit, so this folds back every dozen commits or so, a few times a minute of play.
constexpr int LogPages = 32;
/// Bytes of room that the log keeps when it starts over, so that the next commits need no new room on the disk.
constexpr int LogBytesKept = 256 * 1024;

/// As SQLite keeps the statement that made the table.
constexpr std::string_view TableMade = "CREATE TABLE settings(key TEXT PRIMARY KEY, value)";
/// The bytes of the file's header that give the versions that may write and read it; above 2 it is read-only.
constexpr std::size_t WriteVersionAt = 18;
constexpr unsigned char HighestWriteVersion = 2;

/// The system's error number behind SQLite's last refusal, as the save's disk kept it, or 0 when it is lost.
int SystemError(sqlite3* database) {
    int error = SaveDisk::LastError();
    if (error == 0 && database)
        error = sqlite3_system_errno(database);
    if (error == 0 && database)
        sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

/// What the file of the connection is called, as SQLite opened it.
std::filesystem::path Named(sqlite3* database) {
    const char* name = database ? sqlite3_db_filename(database, "main") : nullptr;
    return name ? name : "";
}

/// SQLite's refusal, sorted, with the reason in the game's words, or SQLite's with the system's reason.
SaveError Refused(sqlite3* database, int result, const std::filesystem::path& file) {
    const int error = SystemError(database);
    const Refusal refusal = SaveCause::OfSqlite(result, error);
    std::string reason = SaveCause::Words(refusal, 0);
    if (reason.empty()) {
        reason = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
        if (error != 0 && refusal != Refusal::Damaged)
            reason += fmt::format(" ({})", SaveCause::Words(refusal, error));
    }
    return SaveError(refusal, file, "", reason);
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        SaveDisk::Forget(); // A failure that SQLite got over is not the reason for a later one.
        return result;
    }
    throw Refused(database, result, Named(database));
}

class Statement {
public:
    Statement(sqlite3* database, const std::string& sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr));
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
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }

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

/// A header that lets no version of SQLite write the file. Throws when it cannot be read.
bool MarkedReadOnly(const fs::path& path) {
    const std::string header = FileCalls::ReadStart(path, WriteVersionAt + 1);
    return header.size() > WriteVersionAt && static_cast<unsigned char>(header[WriteVersionAt]) > HighestWriteVersion;
}

/// Throws Damaged when a journal beside the file leaves it damaged once played. Opening the file would play the
/// journal into it, so the journal is tried on a scratch copy; without room for that, the file is checked as it opens.
/// Throws a SaveError of the environment when the journal cannot be tried.
void CheckJournal(const fs::path& path) {
    const fs::path journal = SaveNames::WithSuffix(path, SaveNames::Journal);
    if (!FileCalls::IsFile(path) || !FileCalls::IsFile(journal) || FileCalls::Identify(journal).size == 0)
        return;
    const fs::path trial = SaveNames::WithSuffix(path, SaveNames::ScratchSuffix);
    constexpr const char* Played[] = {SaveNames::Journal};
    const auto removeTrial = [&] { FileCalls::WithCompanions(FileCalls::Way::Remove, trial, {}, Played); };
    bool damaged = false;
    try {
        removeTrial();
        FileCalls::WithCompanions(FileCalls::Way::Copy, path, trial, Played);
        SaveDatabase opened(trial, SaveDatabase::Use::Play);
        opened.Read(false);
    } catch (const SaveError& refusal) {
        damaged = refusal.refusal == Refusal::Damaged;
        if (refusal.refusal == Refusal::Environment) {
            try {
                removeTrial();
            } catch (const SaveError&) {
                // The next trial removes it first.
            }
            throw;
        }
    }
    removeTrial();
    if (damaged)
        throw SaveError(Refusal::Damaged, path, "", "it fails the integrity check once its journal is played");
}

} // namespace

void SaveDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::unique_ptr<SaveDatabase> SaveDatabase::Load(const fs::path& path, bool mustHaveTable, Contents& contents) {
    // What opening makes beside a file found damaged goes again, so that it is moved aside as it was found.
    std::vector<fs::path> made;
    for (const char* suffix : SaveNames::Companions)
        if (!FileCalls::Exists(SaveNames::WithSuffix(path, suffix)))
            made.push_back(SaveNames::WithSuffix(path, suffix));
    for (int tries = 1;; ++tries) {
        try {
            CheckJournal(path);
            auto database = std::make_unique<SaveDatabase>(path, Use::Play);
            contents = database->Read(mustHaveTable);
            return database;
        } catch (const SaveError& refusal) {
            if (SaveRetry::Again(SaveRetry::Attempt::Read, refusal.refusal, tries))
                continue;
            if (refusal.refusal == Refusal::Damaged)
                for (const fs::path& companion : made)
                    if (FileCalls::IsFile(companion) && FileCalls::Identify(companion).size == 0)
                        FileCalls::Remove(companion);
            throw;
        }
    }
}

SaveDatabase::Contents SaveDatabase::Weigh(const fs::path& path, bool mustHaveTable) {
    for (int tries = 1;; ++tries) {
        try {
            return SaveDatabase(path, Use::Look).Read(mustHaveTable);
        } catch (const SaveError& refusal) {
            if (!SaveRetry::Again(SaveRetry::Attempt::Read, refusal.refusal, tries))
                throw;
        }
    }
}

SaveDatabase::SaveDatabase(const fs::path& path, Use use) : path(path) {
    SaveDisk::Install();
    sqlite3* opened = nullptr;
    const int flags = use == Use::Look ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK)
        throw Refused(opened, result, path);
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The folder lock already keeps other games out. Holding the file alone keeps the log's index in memory, so that
    // reading needs no room on the disk and no shared-memory file.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
}

SaveDatabase::~SaveDatabase() = default;

std::string SaveDatabase::Flaw() {
    sqlite3* opened = database.get();
    if (MarkedReadOnly(path))
        return "it is marked read-only";
    Statement odd(opened, fmt::format("SELECT type, name, ifnull(sql, '') FROM sqlite_schema WHERE type IN "
                                      "('trigger', 'view') OR (tbl_name = 'settings' AND sql IS NOT NULL AND NOT "
                                      "(type = 'table' AND sql = '{}'))",
                                      TableMade));
    if (!odd.Step())
        return "";
    if (odd.Text(0) == "table")
        return fmt::format("its table of settings is made as {}", odd.Text(2));
    return fmt::format("it has a {} named {}", odd.Text(0), odd.Text(1));
}

SaveDatabase::Contents SaveDatabase::Read(bool mustHaveTable) {
    sqlite3* opened = database.get();
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw SaveError(Refusal::Damaged, path, "", "it fails the integrity check");
    Contents contents{.flaw = Flaw()};
    if (Statement table(opened, "SELECT 1 FROM sqlite_schema WHERE name = 'settings'"); table.Step()) {
        for (Statement rows(opened, "SELECT key, value FROM settings"); rows.Step();)
            contents.values[rows.Text(0)] = rows.Value(1);
    } else if (mustHaveTable) {
        throw SaveError(Refusal::Damaged, path, "", "it has no table of settings");
    }
    if (Statement generation(opened, "PRAGMA user_version"); generation.Step())
        contents.generation = stamped = generation.Integer(0);
    return contents;
}

void SaveDatabase::Prepare() {
    Execute(database.get(), fmt::format("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); "
                                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                                        "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                                        LogPages, LogBytesKept));
    prepared = true;
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SaveDatabase::LeaveAsFound() {
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveDatabase::Store(const Values& values, const std::set<std::string>& keys, bool whole, std::int64_t generation) {
    if (!prepared)
        Prepare();
    for (int tries = 1;; ++tries) {
        try {
            Transaction(values, keys, whole, generation);
            return;
        } catch (const SaveError& refusal) {
            if (!SaveRetry::Again(SaveRetry::Attempt::Commit, refusal.refusal, tries))
                throw;
            // Folding the log back lets the commit reuse the log's room from its start.
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }
}

void SaveDatabase::Transaction(const Values& values, const std::set<std::string>& keys, bool whole,
                               std::int64_t generation) {
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        if (whole)
            Execute(database.get(), "DELETE FROM settings");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement statement(database.get(), found == values.end() ? "DELETE FROM settings WHERE key = ?"
                                                                      : "REPLACE INTO settings VALUES(?, ?)");
            statement.Bind(1, key);
            if (found != values.end())
                std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
            statement.Step();
        }
        generation = std::min<std::int64_t>(generation, INT32_MAX);
        if (generation != stamped)
            Execute(database.get(), fmt::format("PRAGMA user_version = {}", generation));
        Execute(database.get(), "COMMIT");
        stamped = generation;
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::WriteAll(const Values& values, std::int64_t generation) {
    std::set<std::string> keys;
    for (const auto& entry : values)
        keys.insert(entry.first);
    Store(values, keys, true, generation);
}

void SaveDatabase::WriteChanges(const Values& values, const std::set<std::string>& changed, std::int64_t generation) {
    Store(values, changed, false, generation);
}

void SaveDatabase::Flush() {
    if (!prepared)
        Prepare();
    Check(database.get(),
          sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
}

void SaveDatabase::CopyTo(const fs::path& copy) {
    Statement vacuum(database.get(), "VACUUM INTO ?");
    const std::string name = copy.string();
    vacuum.Bind(1, name);
    vacuum.Step();
}

} // namespace engine
