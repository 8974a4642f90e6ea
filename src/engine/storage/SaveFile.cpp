#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Room for the longest name made beside the file: the journal of the trial of a scratch copy's journal,
/// ".check.check-journal".
constexpr std::size_t LongestSuffix = 24;

fs::path Scratch(const fs::path& file) {
    return SaveFolder::WithSuffix(file, SaveFolder::ScratchSuffix);
}

void RemoveWithCompanions(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const char* suffix : SaveFolder::Companions)
        fs::remove(SaveFolder::WithSuffix(path, suffix), ignored);
}

/// The time of the last change to the file or its log.
std::int64_t LastChanged(const fs::path& path) {
    return std::max(SaveFolder::Identity::Of(path).modified,
                    SaveFolder::Identity::Of(SaveFolder::WithSuffix(path, "-wal")).modified);
}

/// What a file that is not what SQLite can open is instead.
std::string NotAFile(const fs::path& path) {
    return fs::is_directory(path) ? "it is a folder" : "it is not a file";
}

} // namespace

SaveFile::SaveFile(const fs::path& folder, Values& values) : folder(folder) {
    const fs::path& file = this->folder.File();
    std::string flaw;
    try {
        const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - LongestSuffix;
        if (file.string().size() > longest)
            throw std::runtime_error(fmt::format("its path is {} characters long, and a save can be kept only at a "
                                                 "path of at most {}",
                                                 file.string().size(), longest));
        SaveDatabase::Contents contents = Start();
        values = std::move(contents.values);
        generation = contents.generation;
        flaw = contents.flaw;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), error.what()));
    }
    state = State::Current;
    if (!flaw.empty()) {
        // What it holds is played, and a fresh file takes its place with all of it before a copy is kept.
        try {
            Write(values, {}, Scope::Everything, flaw);
        } catch (const SaveError& refusal) {
            startedWithoutRoom = refusal.refusal == Refusal::NoRoom;
            if (!startedWithoutRoom)
                Log::Notice(refusal.what());
            return;
        }
    }
    Settle();
    Remember();
}

SaveFile::~SaveFile() = default;

SaveDatabase::Contents SaveFile::Start() {
    const fs::path &file = folder.File(), &copy = folder.Copy();
    folder.MoveOddCompanionsAside();

    // The save itself, unless it is missing or damaged.
    SaveDatabase::Contents best;
    std::string problem;
    if (const fs::file_status found = fs::symlink_status(file); !fs::exists(found)) {
        if (fs::exists(fs::symlink_status(copy)))
            problem = fmt::format("{} is missing", file.string());
    } else if (!fs::is_regular_file(fs::status(file))) {
        problem = fmt::format("{} is damaged ({})", file.string(), NotAFile(file));
    } else {
        try {
            database = SaveDatabase::Load(file, fs::exists(copy), best);
        } catch (const SaveError& refusal) {
            if (refusal.refusal != Refusal::Damaged)
                throw;
            problem = fmt::format("{} is damaged ({})", file.string(), refusal.what());
        }
    }
    if (!problem.empty() && fs::exists(fs::symlink_status(copy)) && !fs::is_regular_file(fs::status(copy)))
        throw std::runtime_error(fmt::format("{}, and {}, the copy kept to take its place, cannot be used ({}); both "
                                             "are left as they are",
                                             problem, copy.string(), NotAFile(copy)));
    if (!problem.empty() && fs::exists(fs::symlink_status(file)))
        problem += fmt::format("; moved to {}", folder.MoveAside().string());
    if (!problem.empty())
        Log::Notice(problem);

    // A file beside it that is newer, or any sound one in its place.
    std::vector<fs::path> others = folder.Aside();
    others.insert(others.begin(), copy);
    std::optional<fs::path> newest;
    std::int64_t newestChanged = 0;
    for (const fs::path& other : others) {
        if (!fs::is_regular_file(fs::symlink_status(other)))
            continue;
        std::optional<SaveDatabase::Contents> contents;
        try {
            contents = Inspect(other, nullptr);
        } catch (const std::exception&) {
            if (!database)
                throw; // Which of them is the newest cannot be told, so all are left as they are.
            continue;
        }
        if (!contents) {
            if (other == copy && !database)
                Log::Notice(
                    fmt::format("{} is damaged too; moved to {}", copy.string(), folder.MoveAside(copy).string()));
            continue;
        }
        const std::int64_t changed = LastChanged(other);
        const bool newer = (!database && !newest) || contents->generation > best.generation ||
                           (!database && contents->generation == best.generation && changed > newestChanged);
        if (newer) {
            newest = other;
            newestChanged = changed;
            best.generation = contents->generation;
        }
    }
    if (!newest) {
        if (!database) {
            if (!problem.empty())
                Log::Notice("There is no good copy: starting with a fresh save");
            database = SaveDatabase::Load(file, false, best);
        }
        return best;
    }
    const fs::path draft = SaveFolder::WithSuffix(file, SaveFolder::DraftSuffix);
    Inspect(*newest, &draft);
    if (database) {
        database.reset();
        Log::Notice(fmt::format("{} is older than {}, which takes its place", file.string(), newest->string()));
    }
    folder.PutInPlace(draft);
    database = SaveDatabase::Load(file, true, best);
    Log::Notice(*newest == copy ? std::string("Going on from the copy kept at the last good start")
                                : fmt::format("Going on from {}, the newest sound save", newest->string()));
    return best;
}

std::optional<SaveDatabase::Contents> SaveFile::Inspect(const fs::path& path, const fs::path* draft) {
    const fs::path scratch = Scratch(folder.File());
    RemoveWithCompanions(scratch);
    std::optional<SaveDatabase::Contents> contents;
    try {
        fs::copy_file(path, scratch);
        for (const char* suffix : {"-wal", "-journal"})
            if (fs::is_regular_file(fs::symlink_status(SaveFolder::WithSuffix(path, suffix))))
                fs::copy_file(SaveFolder::WithSuffix(path, suffix), SaveFolder::WithSuffix(scratch, suffix));
        contents.emplace();
        const std::unique_ptr<SaveDatabase> opened = SaveDatabase::Load(scratch, true, *contents);
        if (!contents->flaw.empty())
            contents.reset();
        if (contents && draft) {
            fs::remove(*draft);
            opened->CopyTo(*draft);
        }
    } catch (const SaveError& refusal) {
        RemoveWithCompanions(scratch);
        if (refusal.refusal != Refusal::Damaged)
            throw std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), refusal.what()));
        return std::nullopt;
    } catch (...) {
        RemoveWithCompanions(scratch);
        throw;
    }
    RemoveWithCompanions(scratch);
    return contents;
}

void SaveFile::Settle() {
    try {
        database->Prepare();
    } catch (const SaveError& refusal) {
        // What was read is played; the file is made ready at the first write that can be made.
        startedWithoutRoom |= refusal.refusal == Refusal::NoRoom;
        if (refusal.refusal != Refusal::NoRoom)
            Log::Notice(fmt::format("{}: cannot be written just now: {}", folder.File().string(), refusal.what()));
        return;
    }
    const fs::path &copy = folder.Copy(), fresh = SaveFolder::WithSuffix(copy, SaveFolder::DraftSuffix);
    std::error_code ignored;
    try {
        fs::remove(fresh);
        database->CopyTo(fresh);
        fs::rename(fresh, copy);
    } catch (const SaveError& refusal) {
        fs::remove(fresh, ignored);
        if (refusal.refusal == Refusal::NoRoom)
            startedWithoutRoom = true;
        else
            Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), refusal.what()));
    } catch (const std::exception& error) {
        fs::remove(fresh, ignored);
        Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), error.what()));
    }
}

void SaveFile::Reopen(const std::string& refusal) {
    const fs::path& file = folder.File();
    database.reset();
    folder.Restore();
    std::string damage;
    if (const fs::file_status found = fs::symlink_status(file);
        fs::exists(found) && !fs::is_regular_file(fs::status(file))) {
        damage = NotAFile(file);
    } else if (fs::exists(found)) {
        SaveDatabase::Contents contents;
        try {
            database = SaveDatabase::Load(file, false, contents);
            damage = contents.flaw;
        } catch (const SaveError& unsound) {
            if (unsound.refusal != Refusal::Damaged)
                throw;
            damage = unsound.what();
        }
    }
    if (!damage.empty()) {
        database.reset();
        const fs::path aside = folder.MoveAside();
        Log::Notice(fmt::format("{} {}; moved to {}, and a fresh save is written with all progress", file.string(),
                                refusal.empty() ? fmt::format("is damaged ({})", damage)
                                                : fmt::format("refuses to be written ({})", refusal),
                                aside.string()));
    }
    if (!database) {
        SaveDatabase::Contents fresh;
        database = SaveDatabase::Load(file, false, fresh);
    }
    database->Prepare();
    state = State::InDoubt;
}

SaveError SaveFile::Refused(const SaveError& refusal) {
    // After an I/O or permission error the file is opened afresh, which also finds a folder made again; a full disk
    // or a busy file keeps the connection and with it the room that its log holds.
    if (refusal.refusal == Refusal::Environment || refusal.refusal == Refusal::Damaged || !database) {
        database.reset();
        state = State::Closed;
    } else {
        state = State::InDoubt;
    }
    return SaveError(refusal.refusal, fmt::format("{}: {}", folder.File().string(), refusal.what()));
}

void SaveFile::Store(const Values& values, const std::set<std::string>& changed, Scope scope) {
    if (state == State::Current && !StillWritten()) {
        database->LeaveAsFound();
        database.reset();
        folder.RemoveLog(writtenLog);
        state = State::Closed;
        Log::Notice(
            fmt::format("{} is not the file that was written: all progress is written again", folder.File().string()));
    }
    if (state == State::Closed)
        Reopen("");
    if (state == State::Current && scope == Scope::Changes) {
        if (changed.empty())
            return;
        database->WriteChanges(values, changed, generation + 1);
    } else {
        database->WriteAll(values, generation + 1);
    }
    ++generation;
    state = State::Current;
    Remember();
}

void SaveFile::Write(const Values& values, const std::set<std::string>& changed, Scope scope) {
    Write(values, changed, scope, "");
}

void SaveFile::Write(const Values& values, const std::set<std::string>& changed, Scope scope, const std::string& flaw) {
    try {
        try {
            if (!flaw.empty())
                Reopen(flaw);
            Store(values, changed, scope);
        } catch (const SaveError& refusal) {
            if (refusal.refusal != Refusal::Damaged)
                throw;
            // Only a file that reads as unsound once more is moved aside; any other is written whole.
            Reopen(refusal.what());
            Store(values, changed, Scope::Everything);
        }
    } catch (const SaveError& refusal) {
        throw Refused(refusal);
    } catch (const std::exception& error) {
        throw Refused(SaveError(Refusal::Environment, error.what()));
    }
}

void SaveFile::Flush(const Values& values) {
    if (state != State::Current || !StillWritten())
        Write(values, {}, Scope::Everything);
    try {
        database->Flush();
        Remember();
    } catch (const SaveError& refusal) {
        throw Refused(refusal);
    }
}

bool SaveFile::StillWritten() const {
    return written.SameAs(SaveFolder::Identity::Of(folder.File())) && writtenLog.SameAs(folder.Log());
}

void SaveFile::Remember() {
    written = SaveFolder::Identity::Of(folder.File());
    writtenLog = folder.Log();
}

} // namespace engine
