#pragma once

#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/StartPlan.h"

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
/// At the start the save and the copy made at the last good start are weighed where they lie, and StartPlan chooses
/// from what they hold: newest is the highest generation, which each file keeps in its header. Each run of the game
/// writes one above that of the file it started from, so that the save it writes is newer than the copy made at its
/// start. A file that cannot be looked at or read just now is tried again as SaveRetry says, and then the start is
/// refused, every file left as it is. A full disk never refuses a start: the game plays on from what it read, or from
/// a fresh save when there was no room to make the folder, and the first write that finds room writes every key. Where
/// the plan allows it, a copy of the save takes the copy's place once the save is whole: at the start, or else at the
/// first write of every key or wait for the disk that finds room for it.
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

    /// Why the start found too little room on the disk to keep a copy of the save or to make it ready, if it did.
    const std::optional<SaveError>& StartedWithoutRoom() const { return roomWanted; }

private:
    enum class State { Current, InDoubt, Closed };

    /// Start, tried again as SaveRetry says.
    SaveDatabase::Contents StartWhenItCan();
    /// Holds the folder, weighs the save and the copy, and carries out the plan chosen from them. Gives what the file
    /// gone on from holds.
    SaveDatabase::Contents Start();
    /// Opens the save into `contents` when it is undamaged.
    Finding WeighSave(SaveDatabase::Contents& contents);
    /// Reads the copy into `contents` where it lies. Beside an undamaged save, one that cannot be read for want of
    /// room is Unread; anywhere else that cannot be told, and throws.
    Finding WeighCopy(bool besideASave, SaveDatabase::Contents& contents);
    /// Sets aside what the plan says, and gives what the file it goes on from holds: `saved` or `kept`, of the save
    /// and the copy, or nothing. Throws when the plan goes nowhere.
    SaveDatabase::Contents Follow(const StartPlan& plan, const Finding& save, const Finding& copy,
                                  SaveDatabase::Contents& saved, SaveDatabase::Contents& kept);
    /// Makes the file ready for the game's writes and keeps a copy of it, as the plan allows.
    void Settle();
    /// Replaces the copy by a whole copy of the save, which is Current, if it is owed. A full disk leaves it owed, and
    /// its refusal is given.
    std::optional<SaveError> KeepCopy();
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
    std::unique_ptr<SaveDatabase> database;
    State state = State::Closed;
    /// What this run's writes stamp in the file.
    std::int64_t generation = 1;
    /// The plan lets a copy of this run's save take the copy's place, and none has yet.
    bool copyOwed = false;
    FileCalls::Identity written;
    FileCalls::Identity writtenLog;
    std::optional<SaveError> roomWanted;
};

} // namespace engine
