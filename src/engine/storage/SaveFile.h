#pragma once

#include "engine/storage/Settings.h"

#include <memory>
#include <set>

struct sqlite3;

namespace engine {

/// "progress.db" in the save folder, held by one game at a time. A damaged file is moved aside and replaced by the
/// copy made at the last good start.
class SaveFile {
public:
    using Values = std::map<std::string, Settings::Value>;

    /// Reads the file into `values`. Throws when the folder cannot be used or another game has it.
    SaveFile(const std::filesystem::path& folder, Values& values);

    /// Stores the `changed` keys of `values` in one transaction, deleting those it lacks. Throws on failure.
    void Write(const Values& values, const std::set<std::string>& changed);
    /// Waits until what was written is on the disk. Throws on failure.
    void Flush();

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
    Values Recover();
    std::filesystem::path MoveAside();
    void KeepCopy();

    FolderLock lock;
    std::filesystem::path file;
    std::filesystem::path copy;
    std::unique_ptr<sqlite3, Closer> database;
};

} // namespace engine
