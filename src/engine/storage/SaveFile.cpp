#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/SaveNames.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Room for the longest name made beside the file: the journal of the trial of a scratch copy's journal,
/// ".check.check-journal".
constexpr std::size_t LongestSuffix = 24;
/// Tries at a start whose files cannot be looked at or read just now, each pause twice the one before: a second and
/// a quarter in all, of which a moment's fault takes the first hundredth.
constexpr int StartTries = 8;
constexpr std::chrono::milliseconds FirstStartPause{10};

/// What a file that is not what SQLite can open is instead.
std::string NotAFile(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) ? "it is a folder" : "it is not a file";
}

} // namespace

SaveFile::SaveFile(const fs::path& folder, Values& values) : folder(folder), newest(this->folder) {
    const fs::path& file = this->folder.File();
    std::string flaw;
    try {
        const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - LongestSuffix;
        if (file.string().size() > longest)
            throw std::runtime_error(fmt::format("its path is {} characters long, and a save can be kept only at a "
                                                 "path of at most {}",
                                                 file.string().size(), longest));
        SaveDatabase::Contents contents = StartWhenItCan();
        values = std::move(contents.values);
        generation = contents.generation + 1;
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
    try {
        Remember();
    } catch (const SaveError& refusal) {
        // What the file is cannot be told, so the next write opens it afresh.
        Log::Notice(refusal.what());
        database.reset();
        state = State::Closed;
    }
}

SaveFile::~SaveFile() = default;

SaveDatabase::Contents SaveFile::StartWhenItCan() {
    for (int tries = 1;; ++tries) {
        try {
            return Start();
        } catch (const SaveError& refusal) {
            database.reset();
            const bool passing = refusal.refusal == Refusal::Environment || refusal.refusal == Refusal::Busy;
            if (!passing || tries == StartTries)
                throw;
            std::this_thread::sleep_for(FirstStartPause * (1 << (tries - 1)));
        }
    }
}

SaveDatabase::Contents SaveFile::Start() {
    folder.Hold();
    folder.MoveOddCompanionsAside();
    SaveDatabase::Contents contents;
    const std::string problem = OpenSave(contents);
    const std::optional<fs::path> chosen = database ? newest.NewerThan(contents.generation) : newest.Newest();
    fresh = !chosen && !database;
    if (chosen) {
        PutInPlace(*chosen, contents);
    } else if (fresh) {
        if (!problem.empty())
            Log::Notice("There is no good copy: starting with a fresh save");
        database = SaveDatabase::Load(folder.File(), false, contents);
    }
    return contents;
}

std::string SaveFile::OpenSave(SaveDatabase::Contents& contents) {
    const fs::path &file = folder.File(), &copy = folder.Copy();
    std::string problem;
    if (!FileCalls::Exists(file)) {
        if (FileCalls::Exists(copy))
            problem = fmt::format("{} is missing", file.string());
    } else if (!FileCalls::IsFile(file)) {
        problem = fmt::format("{} is damaged ({})", file.string(), NotAFile(file));
    } else {
        try {
            // A copy exists only after a good start, so a file without the table has lost it.
            database = SaveDatabase::Load(file, FileCalls::Exists(copy), contents);
        } catch (const SaveError& refusal) {
            if (refusal.refusal != Refusal::Damaged)
                throw;
            problem = fmt::format("{} is damaged ({})", file.string(), refusal.what());
        }
    }
    if (problem.empty())
        return problem;
    if (FileCalls::Exists(copy) && !FileCalls::IsFile(copy))
        throw std::runtime_error(fmt::format("{}, and {}, the copy kept to take its place, cannot be used ({}); both "
                                             "are left as they are",
                                             problem, copy.string(), NotAFile(copy)));
    if (FileCalls::Exists(file))
        problem += fmt::format("; moved to {}", folder.MoveAside().string());
    Log::Notice(problem);
    return problem;
}

void SaveFile::PutInPlace(const fs::path& chosen, SaveDatabase::Contents& contents) {
    const fs::path& file = folder.File();
    const fs::path draft = SaveNames::WithSuffix(file, SaveNames::DraftSuffix);
    if (!newest.Draft(chosen, draft))
        throw SaveError(Refusal::Environment,
                        fmt::format("{} read as undamaged a moment ago, and now does not", chosen.string()));
    if (database) {
        database.reset();
        Log::Notice(fmt::format("{} is older than {}, which takes its place", file.string(), chosen.string()));
    }
    folder.PutInPlace(draft);
    database = SaveDatabase::Load(file, true, contents);
    Log::Notice(chosen == folder.Copy() ? std::string("Going on from the copy kept at the last good start")
                                        : fmt::format("Going on from {}, the newest undamaged save", chosen.string()));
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
    const fs::path &copy = folder.Copy(), draft = SaveNames::WithSuffix(copy, SaveNames::DraftSuffix);
    try {
        if (!MayReplaceCopy())
            return;
        FileCalls::Remove(draft);
        database->CopyTo(draft);
        FileCalls::Rename(draft, copy);
    } catch (const SaveError& refusal) {
        try {
            FileCalls::Remove(draft);
        } catch (const SaveError&) {
            // Removed before the next copy is drafted.
        }
        if (refusal.refusal == Refusal::NoRoom)
            startedWithoutRoom = true;
        else
            Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), refusal.what()));
    }
}

bool SaveFile::MayReplaceCopy() const {
    if (fresh)
        return !FileCalls::Exists(folder.Copy());
    const std::optional<std::int64_t> kept = newest.CopyGeneration();
    return !newest.CopyUnread() && (!kept || *kept < generation);
}

void SaveFile::Reopen(const std::string& refusal) {
    const fs::path& file = folder.File();
    database.reset();
    folder.Hold();
    folder.MoveOddCompanionsAside();
    std::string damage;
    if (const bool found = FileCalls::Exists(file); found && !FileCalls::IsFile(file)) {
        damage = NotAFile(file);
    } else if (found) {
        SaveDatabase::Contents contents;
        try {
            database = SaveDatabase::Load(file, false, contents);
            damage = contents.flaw;
        } catch (const SaveError& damaged) {
            if (damaged.refusal != Refusal::Damaged)
                throw;
            damage = damaged.what();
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
        // Until every key is written again, the log holds committed progress. While the file it belongs to is still
        // at its path it is folded into it as the connection closes; a log whose file is gone would be played into
        // whatever takes its place.
        const bool gone = !written.SameFile(FileCalls::Identify(folder.File()));
        if (gone)
            database->LeaveAsFound();
        database.reset();
        if (gone)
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
        database->WriteChanges(values, changed, generation);
    } else {
        database->WriteAll(values, generation);
    }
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
            // Only a file that reads as damaged once more is moved aside; any other is written whole.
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
    bool current = false;
    try {
        current = state == State::Current && StillWritten();
    } catch (const SaveError& refusal) {
        throw Refused(refusal);
    }
    if (!current)
        Write(values, {}, Scope::Everything);
    try {
        database->Flush();
        Remember();
    } catch (const SaveError& refusal) {
        throw Refused(refusal);
    }
}

bool SaveFile::StillWritten() const {
    return written.SameAs(FileCalls::Identify(folder.File())) && writtenLog.SameAs(folder.Log());
}

void SaveFile::Remember() {
    written = FileCalls::Identify(folder.File());
    writtenLog = folder.Log();
}

} // namespace engine
