/*
 * Works out where the save and its copy lie, keeps the folder locked through an open descriptor,
 * and renames damaged files out of the way. The paths are fixed at construction, but the lock is
 * taken only by Hold. Both ways of moving aside take their names from FreeAsideName, which looks
 * at the disk afresh each time.
 */
#include "engine/storage/SaveFolder.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveNames.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;
using SaveNames::WithSuffix;

class SaveFolder::Lock {
public:
    // The destructor does not run when a constructor throws, so the catch closes the descriptor
    // itself.
    explicit Lock(const fs::path& folder) : descriptor(FileCalls::OpenFolder(folder)) {
        try {
            FileCalls::MayWrite(folder);
            FileCalls::Lock(descriptor, folder);
            held = FileCalls::Identify(descriptor, folder);
        } catch (...) {
            close(descriptor);
            throw;
        }
    }
    Lock(const Lock&) = delete;
    ~Lock() { close(descriptor); }

    /// True while `folder` is the folder that is held. Throws when it cannot tell.
    bool Holds(const fs::path& folder) const { return held.SameFile(FileCalls::Identify(folder)); }

private:
    int descriptor;
    FileCalls::Identity held;
};

SaveFolder::SaveFolder(const fs::path& folder)
    : folder(folder), file(fs::absolute(folder) / SaveNames::File), copy(WithSuffix(file, SaveNames::CopySuffix)) {}

SaveFolder::~SaveFolder() = default;

void SaveFolder::Hold() {
    // A path cannot tell a folder from one made again in its place, so the identity taken at
    // locking is compared with what is there now.
    if (lock && lock->Holds(folder))
        return;
    // Until the new one is held, the old one still keeps another game out of what is left of the folder.
    auto held = std::make_unique<Lock>(folder);
    lock = std::move(held);
}

void SaveFolder::MoveOddCompanionsAside() const {
    for (const char* suffix : SaveNames::Companions) {
        const fs::path companion = WithSuffix(file, suffix);
        if (FileCalls::Exists(companion) && !FileCalls::IsFile(companion)) {
            // The name is sought anew for each companion: with nothing aside yet, an odd
            // "-journal" takes number 1 and an odd "-wal" after it takes number 2.
            const fs::path moved = WithSuffix(FreeAsideName(), suffix);
            FileCalls::Rename(companion, moved);
            Log::Notice(fmt::format("{} is not a file; moved to {}", companion.string(), moved.string()));
        }
    }
}

fs::path SaveFolder::FreeAsideName() const {
    // A companion left without its main file also takes the number, so a moved file never lands
    // beside another's log.
    const auto taken = [](const fs::path& name) {
        return FileCalls::Exists(name) ||
               std::any_of(std::begin(SaveNames::Companions), std::end(SaveNames::Companions),
                           [&](const char* suffix) { return FileCalls::Exists(WithSuffix(name, suffix)); });
    };
    fs::path aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = WithSuffix(file, fmt::format("{}{}", SaveNames::AsideSuffix, number));
    return aside;
}

fs::path SaveFolder::MoveAside(const fs::path& path) const {
    const fs::path aside = FreeAsideName();
    FileCalls::WithCompanions(FileCalls::Way::Move, path, aside);
    return aside;
}

void SaveFolder::RemoveLog(const FileCalls::Identity& ours) const {
    if (ours.SameFile(Log()))
        FileCalls::Remove(WithSuffix(file, SaveNames::Log));
}

FileCalls::Identity SaveFolder::Log() const {
    return FileCalls::Identify(WithSuffix(file, SaveNames::Log));
}

} // namespace engine
