#include "engine/storage/NewestSave.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace fs = std::filesystem;
using SaveNames::WithSuffix;

namespace {

/// Whatever else a file holds, it cannot be a save: a cheap look before a copy is made to try it.
bool HasDatabaseHeader(const fs::path& path) {
    constexpr std::string_view Header{"SQLite format 3\0", 16};
    return FileCalls::ReadStart(path, Header.size()) == Header;
}

/// Removes what a trial left, which holds nothing of the save.
void RemoveScratch(const fs::path& scratch) noexcept {
    try {
        FileCalls::WithCompanions(FileCalls::Way::Remove, scratch);
    } catch (const std::exception&) {
        // Removed before the next trial, which throws if it cannot be.
    }
}

} // namespace

std::optional<fs::path> NewestSave::Newest() {
    const std::vector<Found> found = Undamaged(true);
    return found.empty() ? std::nullopt : std::optional(found.back().path);
}

std::optional<fs::path> NewestSave::NewerThan(std::int64_t generation) {
    const std::vector<Found> found = Undamaged(false);
    if (found.empty() || found.back().generation <= generation)
        return std::nullopt;
    return found.back().path;
}

std::vector<NewestSave::Found> NewestSave::Undamaged(bool moveDamagedCopy) {
    const fs::path& copy = folder.Copy();
    std::vector<fs::path> candidates = folder.Aside();
    candidates.insert(candidates.begin(), copy);
    copyGeneration.reset();
    copyUnread = false;
    std::vector<Found> found;
    for (const fs::path& candidate : candidates) {
        if (!FileCalls::IsFile(candidate) || !HasDatabaseHeader(candidate))
            continue;
        std::optional<SaveDatabase::Contents> contents;
        try {
            contents = Inspect(candidate);
        } catch (const SaveError& refusal) {
            // With a save to go on from, a full disk keeps the game going; the copy is then left as it is.
            if (moveDamagedCopy || refusal.refusal != Refusal::NoRoom)
                throw;
            copyUnread |= candidate == copy;
            continue;
        }
        if (!contents) {
            if (candidate == copy && moveDamagedCopy)
                Log::Notice(
                    fmt::format("{} is damaged too; moved to {}", copy.string(), folder.MoveAside(copy).string()));
            continue;
        }
        if (candidate == copy)
            copyGeneration = contents->generation;
        const std::int64_t changed = std::max(FileCalls::Identify(candidate).modified,
                                              FileCalls::Identify(WithSuffix(candidate, SaveNames::Log)).modified);
        found.push_back({candidate, contents->generation, changed});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& one, const Found& other) {
        return std::tie(one.generation, one.changed) < std::tie(other.generation, other.changed);
    });
    return found;
}

std::optional<SaveDatabase::Contents> NewestSave::Inspect(const fs::path& path) const {
    std::optional<SaveDatabase::Contents> contents;
    if (!Read(path, [&](SaveDatabase& /*opened*/, SaveDatabase::Contents& read) { contents = std::move(read); }))
        return std::nullopt;
    return contents;
}

bool NewestSave::Draft(const fs::path& path, const fs::path& draft) const {
    return Read(path, [&](SaveDatabase& opened, SaveDatabase::Contents& /*read*/) {
        FileCalls::Remove(draft);
        opened.CopyTo(draft);
    });
}

bool NewestSave::Read(const fs::path& path,
                      const std::function<void(SaveDatabase&, SaveDatabase::Contents&)>& use) const {
    const fs::path scratch = WithSuffix(folder.File(), SaveNames::ScratchSuffix);
    try {
        FileCalls::WithCompanions(FileCalls::Way::Remove, scratch);
        // What a start plays into the file goes with it; the shared memory is made afresh.
        constexpr const char* Played[] = {SaveNames::Log, SaveNames::Journal};
        FileCalls::WithCompanions(FileCalls::Way::Copy, path, scratch, Played);
        bool undamaged = false;
        {
            SaveDatabase::Contents contents;
            const std::unique_ptr<SaveDatabase> opened = SaveDatabase::Load(scratch, true, contents);
            undamaged = contents.flaw.empty();
            if (undamaged)
                use(*opened, contents);
        }
        RemoveScratch(scratch);
        return undamaged;
    } catch (const SaveError& refusal) {
        RemoveScratch(scratch);
        if (refusal.refusal == Refusal::Damaged)
            return false;
        throw SaveError(refusal.refusal, fmt::format("{} cannot be read: {}", path.string(), refusal.what()));
    } catch (...) {
        RemoveScratch(scratch);
        throw;
    }
}

} // namespace engine
