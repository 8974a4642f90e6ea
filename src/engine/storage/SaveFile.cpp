#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/SaveNames.h"
#include "engine/storage/SaveRetry.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Room for the longest name made beside the file: the journal of the trial of a scratch copy's journal,
/// ".check.check-journal".
constexpr std::size_t LongestSuffix = 24;

/// What a file that is not what SQLite can open is instead.
std::string NotAFile(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) ? "it is a folder" : "it is not a file";
}

/// What is at `path` when it is no file to read: nothing, or what is not a file.
std::optional<Finding> NoFileAt(const fs::path& path) {
    if (!FileCalls::Exists(path))
        return Finding{};
    if (!FileCalls::IsFile(path))
        return Finding{.kind = Finding::Kind::NotAFile, .why = NotAFile(path)};
    return std::nullopt;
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
        SaveDatabase::Contents contents = StartWhenItCan();
        values = std::move(contents.values);
        generation = contents.generation + 1;
        flaw = contents.flaw;
    } catch (const SaveError& error) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), error.Beside(file)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), error.what()));
    }
    if (database && flaw.empty()) {
        state = State::Current;
        Settle();
    } else {
        // What was read is played, and the first write puts every key of it in the save's place, in a fresh file
        // where the one read cannot take the game's writes.
        try {
            Write(values, {}, Scope::Everything, database ? flaw : "");
            Settle();
        } catch (const SaveError& refusal) {
            if (refusal.refusal == Refusal::NoRoom)
                roomWanted = refusal;
            else
                Log::Notice(refusal.what());
            return;
        }
    }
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
            if (!SaveRetry::Again(SaveRetry::Attempt::Start, refusal.refusal, tries))
                throw;
        }
    }
}

SaveDatabase::Contents SaveFile::Start() {
    try {
        folder.Hold();
    } catch (const SaveError& refusal) {
        // Of all that holding the folder does, only making it needs room, so there is nothing in it to weigh: the
        // game plays a fresh save, which the first write that finds room puts there with every key, and a copy of it
        // beside it.
        if (refusal.refusal != Refusal::NoRoom || FileCalls::Exists(folder.Path()))
            throw;
        copyOwed = true;
        return {};
    }
    folder.MoveOddCompanionsAside();
    SaveDatabase::Contents saved, kept;
    const Finding save = WeighSave(saved);
    const Finding copy = WeighCopy(save.kind == Finding::Kind::Undamaged, kept);
    return Follow(StartPlan::Choose(save, copy), save, copy, saved, kept);
}

Finding SaveFile::WeighSave(SaveDatabase::Contents& contents) {
    const fs::path& file = folder.File();
    if (const std::optional<Finding> none = NoFileAt(file))
        return *none;
    try {
        // A copy exists only after a good start, so a file without the table has lost it.
        database = SaveDatabase::Load(file, FileCalls::Exists(folder.Copy()), contents);
        return {.kind = Finding::Kind::Undamaged, .generation = contents.generation};
    } catch (const SaveError& refusal) {
        if (refusal.refusal != Refusal::Damaged)
            throw;
        return {.kind = Finding::Kind::Damaged, .why = refusal.reason};
    }
}

Finding SaveFile::WeighCopy(bool besideASave, SaveDatabase::Contents& contents) {
    const fs::path& copy = folder.Copy();
    if (const std::optional<Finding> none = NoFileAt(copy))
        return *none;
    try {
        contents = SaveDatabase::Weigh(copy, true);
        return {.kind = Finding::Kind::Undamaged, .generation = contents.generation};
    } catch (const SaveError& refusal) {
        if (refusal.refusal == Refusal::Damaged)
            return {.kind = Finding::Kind::Damaged, .why = refusal.reason};
        // With a save to go on from, a full disk keeps the game going; the copy is then left as it is.
        if (refusal.refusal == Refusal::NoRoom && besideASave)
            return {.kind = Finding::Kind::Unread};
        throw SaveError(refusal.refusal, copy, "cannot be read", refusal.reason);
    }
}

SaveDatabase::Contents SaveFile::Follow(const StartPlan& plan, const Finding& save, const Finding& copy,
                                        SaveDatabase::Contents& saved, SaveDatabase::Contents& kept) {
    const fs::path &file = folder.File(), &copyFile = folder.Copy();
    std::string problem;
    if (save.kind == Finding::Kind::Missing && copy.kind != Finding::Kind::Missing)
        problem = fmt::format("{} is missing", file.string());
    else if (plan.setSaveAside || plan.from == StartPlan::From::Nowhere)
        problem = fmt::format("{} is damaged ({})", file.string(), save.why);
    if (plan.from == StartPlan::From::Nowhere)
        throw std::runtime_error(fmt::format("{}, and {}, the copy kept to take its place, cannot be used ({}); both "
                                             "are left as they are",
                                             problem, copyFile.string(), copy.why));
    if (plan.setSaveAside)
        problem += fmt::format("; moved to {}", folder.MoveAside().string());
    if (!problem.empty())
        Log::Notice(problem);
    if (plan.setCopyAside)
        Log::Notice(fmt::format("{} is damaged ({}); moved to {}", copyFile.string(), copy.why,
                                folder.MoveAside(copyFile).string()));
    copyOwed = plan.mayReplaceCopy;
    switch (plan.from) {
    case StartPlan::From::Save: return std::move(saved);
    case StartPlan::From::Copy:
        if (database) {
            database->LeaveAsFound();
            database.reset();
            Log::Notice(fmt::format("{} is older than {}, which takes its place", file.string(), copyFile.string()));
        }
        Log::Notice("Going on from the copy kept at the last good start");
        return std::move(kept);
    case StartPlan::From::Fresh:
    case StartPlan::From::Nowhere: break;
    }
    if (!problem.empty() || plan.setCopyAside)
        Log::Notice("There is no good copy: starting with a fresh save");
    return {};
}

void SaveFile::Settle() {
    try {
        database->Prepare();
    } catch (const SaveError& refusal) {
        // What was read is played; the file is made ready at the first write that can be made.
        if (refusal.refusal == Refusal::NoRoom)
            roomWanted = refusal;
        else
            Log::Notice(fmt::format("{}: cannot be written just now: {}", folder.File().string(),
                                    refusal.Beside(folder.File())));
        return;
    }
    // A disk without room for the copy has next to none for the save's writes.
    roomWanted = KeepCopy();
}

std::optional<SaveError> SaveFile::KeepCopy() {
    if (!copyOwed)
        return std::nullopt;
    const fs::path &copy = folder.Copy(), draft = SaveNames::WithSuffix(copy, SaveNames::DraftSuffix);
    try {
        FileCalls::Remove(draft);
        database->CopyTo(draft);
        // A log or journal left beside the copy would be read with the new one.
        for (const char* suffix : SaveNames::Companions)
            FileCalls::Remove(SaveNames::WithSuffix(copy, suffix));
        FileCalls::Rename(draft, copy);
        copyOwed = false;
    } catch (const SaveError& refusal) {
        try {
            FileCalls::Remove(draft);
        } catch (const SaveError&) {
            // Removed before the next copy is drafted.
        }
        if (refusal.refusal == Refusal::NoRoom)
            return refusal;
        copyOwed = false;
        Log::Notice(fmt::format("{}: cannot keep a copy of the save: {}", copy.string(), refusal.Beside(copy)));
    }
    return std::nullopt;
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
            damage = damaged.reason;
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
    return SaveError(refusal.refusal, refusal.file.empty() ? folder.File() : refusal.file, refusal.doing,
                     refusal.reason);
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
    bool whole = false;
    if (state == State::Current && scope == Scope::Changes) {
        if (changed.empty())
            return;
        database->WriteChanges(values, changed, generation);
    } else {
        database->WriteAll(values, generation);
        whole = true;
    }
    state = State::Current;
    Remember();
    if (whole)
        KeepCopy();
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
            if (!SaveRetry::Again(SaveRetry::Attempt::Write, refusal.refusal, 1))
                throw;
            // Only a file that reads as damaged once more is moved aside; any other is written whole.
            Reopen(refusal.reason);
            Store(values, changed, Scope::Everything);
        }
    } catch (const SaveError& refusal) {
        throw Refused(refusal);
    } catch (const std::exception& error) {
        throw Refused(SaveError(Refusal::Environment, "", "", error.what()));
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
    KeepCopy();
}

bool SaveFile::StillWritten() const {
    return written.SameAs(FileCalls::Identify(folder.File())) && writtenLog.SameAs(folder.Log());
}

void SaveFile::Remember() {
    written = FileCalls::Identify(folder.File());
    writtenLog = folder.Log();
}

} // namespace engine
