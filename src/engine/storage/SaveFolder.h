#pragma once

#include "engine/storage/FileCalls.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// The save folder, held by one game at a time, and where its files go: the save and the copy in their places, and
/// each damaged file moved aside under the first free number (SaveNames).
class SaveFolder {
public:
    /// Holds nothing until Hold.
    explicit SaveFolder(const std::filesystem::path& folder);
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& Path() const { return folder; }
    const std::filesystem::path& File() const { return file; }
    const std::filesystem::path& Copy() const { return copy; }
    /// Makes the folder if it is missing, and holds it; when the folder held is no longer at its path, as when it
    /// was removed and made again, holds the new one, which is made before the old one is let go. Throws a SaveError,
    /// of AnotherGame when another game holds the folder, and of NoRoom when it cannot be made for want of room.
    void Hold();

    /// A companion that is not a file holds nothing of the save and would keep it from opening: each is moved aside
    /// on its own, which the log says.
    void MoveOddCompanionsAside() const;
    /// Moves `path`, the file or another of its kind, and its companions aside under the first free name, which it
    /// gives.
    std::filesystem::path MoveAside(const std::filesystem::path& path) const;
    std::filesystem::path MoveAside() const { return MoveAside(file); }
    /// Removes the file's log when it is still the one described by `ours`: it belongs to a file that is gone.
    void RemoveLog(const FileCalls::Identity& ours) const;
    /// The file's log, as it is now.
    FileCalls::Identity Log() const;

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
