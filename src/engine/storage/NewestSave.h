#pragma once

#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFolder.h"

#include <optional>

namespace engine {

/// Chooses the file that a start goes on from, of the copy and what lies aside. Newest is the highest generation,
/// and of two alike the one changed last. Each is read on a scratch copy, which leaves it as it is; one that cannot be
/// read just now throws a SaveError of the environment, naming it, as which of them is newest cannot be told.
class NewestSave {
public:
    explicit NewestSave(const SaveFolder& folder) : folder(folder) {}

    /// Without a save to go on from: the newest undamaged file. The copy, when it is damaged, is moved aside.
    std::optional<std::filesystem::path> Newest();
    /// With a save of `generation` open: the newest undamaged file newer than it. One that cannot be read for want of
    /// room is passed over.
    std::optional<std::filesystem::path> NewerThan(std::int64_t generation);

    /// What an undamaged file holds; empty when it is damaged.
    std::optional<SaveDatabase::Contents> Inspect(const std::filesystem::path& path) const;
    /// Writes a whole copy of an undamaged file at `draft`. False when it is damaged.
    bool Draft(const std::filesystem::path& path, const std::filesystem::path& draft) const;

    /// The generation of the copy, as found by the last choice, when it is undamaged.
    std::optional<std::int64_t> CopyGeneration() const { return copyGeneration; }
    /// The last choice could not read the copy for want of room, so how new it is cannot be told.
    bool CopyUnread() const { return copyUnread; }

private:
    struct Found {
        std::filesystem::path path;
        std::int64_t generation = 0;
        std::int64_t changed = 0; ///< The last change to it or its log, in nanoseconds.
    };

    /// The undamaged files of the copy and what lies aside, newest last. With `moveDamagedCopy`, a damaged copy is
    /// moved aside, which the log says.
    std::vector<Found> Undamaged(bool moveDamagedCopy);
    /// Reads `path` on a scratch copy, and gives what it holds to `use`. False when it is damaged.
    bool Read(const std::filesystem::path& path,
              const std::function<void(SaveDatabase&, SaveDatabase::Contents&)>& use) const;

    const SaveFolder& folder;
    std::optional<std::int64_t> copyGeneration;
    bool copyUnread = false;
};

} // namespace engine
