#pragma once

#include "engine/storage/NewestSave.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFolder.h"

#include <memory>
#include <optional>
#include <set>

namespace engine {

/// The saved progress on the disk: "progress.db" in the save folder, through one connection. While the game runs,
/// the values in memory are the truth and the file follows them. The file is in one of three states:
/// - Current: it holds what was last written; a write stores the changed keys.
/// - InDoubt: it is open but may lack some of what the game holds, as after a write refused for want of room; the
///   next write stores every key.
/// - Closed: no file is open, as after an I/O or permission error, or because the file on disk is no longer the one
///   written (gone, shorter, another in its place, changed by another program), which each write checks first. The
///   next write opens what is there, or a fresh file, and stores every key.
/// Only a damaged file is moved aside, and a fresh one takes its place with every key. Anything else that refuses a
/// write keeps the file as it is, and the write is tried again.
///
/// At the start the newest undamaged file among the save, the copy made at the last good start and what was moved
/// aside is read. Newest is the highest generation, which each file keeps in its header: each run of the game writes
/// one above that of the file it started from, so that the save it writes is newer than the copy made at its start
/// and than what it moved aside. The save wins a tie, and of the others the one changed last. A file that cannot be
/// looked at or read just now is tried again for about a second, and then the start is refused, every file left as
/// it is. The copy is replaced only by a save at least as new, never by a fresh one.
class SaveFile {
public:
    using Values = SaveDatabase::Values;
    enum class Scope { Changes, Everything };

    /// Reads the save into `values`. Throws, naming the file, when the folder cannot be used, another game has it,
    /// the save's files cannot be read for a second, or a damaged save has no usable file to take its place.
    SaveFile(const std::filesystem::path& folder, Values& values);
    ~SaveFile();

    /// Stores the `changed` keys of `values` in one transaction, deleting those it lacks; every key when the scope
    /// is Everything or the file is not Current. Throws SaveError, naming the file.
    void Write(const Values& values, const std::set<std::string>& changed, Scope scope);
    /// Waits until what was written is on the disk, writing every key first unless the file is Current. Throws
    /// SaveError, naming the file.
    void Flush(const Values& values);

    /// True when the start found too little room on the disk to keep a copy of the save or to make it ready.
    bool StartedWithoutRoom() const { return startedWithoutRoom; }

private:
    enum class State { Current, InDoubt, Closed };

    /// Start, tried again while what refuses it comes from the environment.
    SaveDatabase::Contents StartWhenItCan();
    /// Holds the folder, chooses the newest undamaged file and puts it in the save's place. Gives what it holds.
    SaveDatabase::Contents Start();
    /// Opens the save into `contents`, unless it is missing or damaged: then it is moved aside, and the reason, which
    /// the log tells, is given.
    std::string OpenSave(SaveDatabase::Contents& contents);
    /// Puts a whole copy of `newest` in the save's place, and opens it into `contents`.
    void PutInPlace(const std::filesystem::path& newest, SaveDatabase::Contents& contents);
    /// Makes the file ready for the game's writes, and keeps a copy of it unless the copy kept is newer.
    void Settle();
    /// The save as started is at least as new as the copy kept, and is not a fresh save in the place of one.
    bool MayReplaceCopy() const;
    /// Closed to InDoubt: opens what is at the save's path, moving it aside if it is damaged, or a fresh file.
    void Reopen(const std::string& refusal);
    /// After `refusal`, sets the state that it leaves and gives the error to throw.
    SaveError Refused(const SaveError& refusal);
    void Store(const Values& values, const std::set<std::string>& changed, Scope scope);
    /// As the public Write, first moving the file aside when it has a `flaw`.
    void Write(const Values& values, const std::set<std::string>& changed, Scope scope, const std::string& flaw);
    /// What is on the disk is what was last written. Throws when it cannot tell.
    bool StillWritten() const;
    void Remember();

    SaveFolder folder;
    NewestSave newest;
    std::unique_ptr<SaveDatabase> database;
    State state = State::Closed;
    /// What this run's writes stamp in the file.
    std::int64_t generation = 1;
    /// The start found no file to go on from.
    bool fresh = false;
    FileCalls::Identity written;
    FileCalls::Identity writtenLog;
    bool startedWithoutRoom = false;
};

} // namespace engine
