#pragma once

#include "engine/storage/Settings.h"

#include <memory>
#include <set>

struct sqlite3;

namespace engine {

/// "progress.db" in the save folder, held by one game at a time. A damaged file is moved aside with its journal and
/// log, as they were found, and replaced by the copy made at the last good start. The log is folded back into the
/// file every few dozen pages and keeps the room it has taken, so that a disk that fills up later still has room
/// for the next write.
class SaveFile {
public:
    using Values = std::map<std::string, Settings::Value>;

    /// The disk has no room for the write; it can be tried again once there is.
    struct NoRoom : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Reads the file into `values`. Throws when the folder cannot be used, another game has it, or a damaged file
    /// has no usable copy to take its place.
    SaveFile(const std::filesystem::path& folder, Values& values);

    /// Stores the `changed` keys of `values` in one transaction, deleting those it lacks. A file that refuses the
    /// write for any reason but a full disk is damaged: it is moved aside and a fresh one holds all of `values`.
    /// Throws NoRoom on a full disk, and std::runtime_error when even a fresh file cannot be written.
    void Write(const Values& values, const std::set<std::string>& changed);
    /// Waits until what was written is on the disk. Throws on failure.
    void Flush();

    /// True when the start found too little room on the disk to keep a copy of the save.
    bool StartedWithoutRoom() const { return startedWithoutRoom; }

private:
    /// Held until the process ends, however it ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    Values Read();
    Values ReadOpened(bool mustHaveTable);
    void Open(const std::filesystem::path& path);
    /// Throws Damaged when a journal beside the file leaves it unsound once played.
    void CheckJournal();
    /// Makes the table and sets how the log is kept. Throws NoRoom on a full disk.
    void Prepare();
    Values Recover(const std::string& problem);
    /// Moves the file and its companions aside under a name that is free, which it gives.
    std::filesystem::path MoveAside();
    /// Moves `path`, a companion of the file, aside under a free name, which it gives. For the file itself it only
    /// gives the name.
    std::filesystem::path MoveAside(const std::filesystem::path& path) const;
    void KeepCopy();
    /// Why the file, which opened, cannot take the game's writes; empty when it can.
    std::string Flaw();
    void Store(const Values& values, const std::set<std::string>& changed);
    void Replace(const Values& values, const std::string& refusal);

    FolderLock lock;
    std::filesystem::path file;
    std::filesystem::path copy;
    std::unique_ptr<sqlite3, Closer> database;
    bool startedWithoutRoom = false;
    bool prepared = false;
    /// The file is fresh and lacks what was not changed since.
    bool needsAll = false;
    /// A fresh file refused too, so the folder is at fault, not the file: it is not replaced again.
    bool freshRefused = false;
};

} // namespace engine
