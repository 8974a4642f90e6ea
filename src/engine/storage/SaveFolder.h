#pragma once

#include "engine/storage/SaveDatabase.h"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The save folder, held by one game at a time, and the names of what is kept there: the save "progress.db" with
/// the companions that SQLite keeps beside it, the copy "progress.db.good" made at the last good start, and each
/// damaged file moved aside as "progress.db.damaged-N", with its companions as they were found.
class SaveFolder {
public:
    static constexpr const char* Companions[] = {"-journal", "-wal", "-shm"};
    /// Where a file is tried out without being changed, and where a file is drafted before it takes its place.
    static constexpr const char* ScratchSuffix = ".check";
    static constexpr const char* DraftSuffix = ".new";

    static std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
        return file += suffix;
    }
    /// A regular file or a link to one, unlike a folder, a device, a pipe or a link that leads nowhere or in a loop.
    static bool IsFile(const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(std::filesystem::status(path, error));
    }
    static bool Exists(const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }

    /// What is at a path, to tell whether it is still the file that was written there.
    struct Identity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0; ///< Nanoseconds.

        static Identity Of(const std::filesystem::path& path);
        /// True when `now`, found later at the same path, is this file as it was left, or grown by its owner.
        bool SameAs(const Identity& now) const;
    };

    /// Makes the folder if it is missing, and holds it. Throws when it cannot be used or another game holds it.
    explicit SaveFolder(const std::filesystem::path& folder);
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& File() const { return file; }
    const std::filesystem::path& Copy() const { return copy; }
    /// Makes the folder again if it was removed since, and holds the new one. Throws as the constructor does.
    void Restore();

    /// A companion that is not a file holds nothing of the save and would keep it from opening: each is moved aside
    /// on its own, which the log says.
    void MoveOddCompanionsAside() const;
    /// Moves `path`, the file or another of its kind, and its companions aside under the first free name, which it
    /// gives.
    std::filesystem::path MoveAside(const std::filesystem::path& path) const;
    std::filesystem::path MoveAside() const { return MoveAside(file); }
    /// The files moved aside so far, in the order of their numbers.
    std::vector<std::filesystem::path> Aside() const;
    /// Puts `draft`, a whole save, in the file's place. The companions of the file it replaces go.
    void PutInPlace(const std::filesystem::path& draft) const;
    /// Removes the file's log when it is still the one described by `ours`: it belongs to a file that was replaced.
    void RemoveLog(const Identity& ours) const;
    /// Of the copy and what lies aside, the newest sound file: one newer than `generation`, which the save has,
    /// or without `saveOpen` any one; of two alike, the one changed last. The copy, when it is damaged and no save is
    /// open, is moved aside. Throws when no save is open and a file cannot be read just now.
    std::optional<std::filesystem::path> FindNewer(std::int64_t generation, bool saveOpen) const;
    /// Reads a file of the save's kind on a scratch copy, which leaves it as it is, and with `draft` writes it whole
    /// there. Empty when it is not a sound save; throws when it cannot be read.
    std::optional<SaveDatabase::Contents> Inspect(const std::filesystem::path& path,
                                                  const std::filesystem::path* draft) const;
    /// The file's log, as it is now.
    Identity Log() const { return Identity::Of(WithSuffix(file, "-wal")); }

private:
    /// Held until it is destroyed or the process ends, however it ends.
    class Lock;

    std::filesystem::path FreeAsideName() const;

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path copy;
    std::unique_ptr<Lock> lock;
};

} // namespace engine
