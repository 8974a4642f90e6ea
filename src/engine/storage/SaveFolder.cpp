#include "engine/storage/SaveFolder.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveDatabase.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AsideSuffix = ".damaged-";

void RemoveWithCompanions(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const char* suffix : SaveFolder::Companions)
        fs::remove(SaveFolder::WithSuffix(path, suffix), ignored);
}

/// Whatever else a file holds, it cannot be a save: a cheap look before a copy is made to try it.
bool HasDatabaseHeader(const fs::path& path) {
    constexpr std::string_view Header{"SQLite format 3\0", 16};
    std::ifstream file(path, std::ios::binary);
    char start[Header.size()] = {};
    return file.read(start, sizeof start) && std::string_view(start, sizeof start) == Header;
}

/// The time of the last change to the file or its log.
std::int64_t LastChanged(const fs::path& path) {
    return std::max(SaveFolder::Identity::Of(path).modified,
                    SaveFolder::Identity::Of(SaveFolder::WithSuffix(path, "-wal")).modified);
}

} // namespace

class SaveFolder::Lock {
public:
    explicit Lock(const fs::path& folder) {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            throw std::runtime_error(
                fmt::format("{}: cannot be the save folder: {}", folder.string(), strerror(errno)));
        if (access(folder.c_str(), W_OK) != 0) {
            const int error = errno;
            close(descriptor);
            throw std::runtime_error(fmt::format("{}: cannot be the save folder, as it cannot be written: {}",
                                                 folder.string(), strerror(error)));
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(
                fmt::format("{}: another running game is using this save folder", folder.string()));
        }
        fstat(descriptor, &held);
    }
    Lock(const Lock&) = delete;
    ~Lock() { close(descriptor); }

    /// True while `folder` is the folder that is held.
    bool Holds(const fs::path& folder) const {
        struct stat now {};
        return stat(folder.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino;
    }

private:
    int descriptor;
    struct stat held {};
};

SaveFolder::Identity SaveFolder::Identity::Of(const fs::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0)
        return {};
    constexpr std::int64_t NanosecondsInASecond = 1'000'000'000;
    return {.exists = true,
            .device = found.st_dev,
            .inode = found.st_ino,
            .size = found.st_size,
            .modified = found.st_mtim.tv_sec * NanosecondsInASecond + found.st_mtim.tv_nsec};
}

bool SaveFolder::Identity::SameAs(const Identity& now) const {
    return exists == now.exists && device == now.device && inode == now.inode && size <= now.size &&
           modified == now.modified;
}

SaveFolder::SaveFolder(const fs::path& folder)
    : folder(folder), file(fs::absolute(folder) / "progress.db"), copy(WithSuffix(file, ".good")),
      lock(std::make_unique<Lock>(folder)) {}

SaveFolder::~SaveFolder() = default;

void SaveFolder::Restore() {
    if (lock->Holds(folder))
        return;
    lock.reset();
    lock = std::make_unique<Lock>(folder);
}

void SaveFolder::MoveOddCompanionsAside() const {
    for (const char* suffix : Companions) {
        const fs::path companion = WithSuffix(file, suffix);
        if (Exists(companion) && !IsFile(companion)) {
            const fs::path moved = WithSuffix(FreeAsideName(), suffix);
            fs::rename(companion, moved);
            Log::Notice(fmt::format("{} is not a file; moved to {}", companion.string(), moved.string()));
        }
    }
}

fs::path SaveFolder::FreeAsideName() const {
    const auto taken = [](const fs::path& name) {
        if (fs::exists(fs::symlink_status(name)))
            return true;
        return std::any_of(std::begin(Companions), std::end(Companions), [&](const char* suffix) {
            return fs::exists(fs::symlink_status(WithSuffix(name, suffix)));
        });
    };
    fs::path aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = WithSuffix(file, fmt::format("{}{}", AsideSuffix, number));
    return aside;
}

fs::path SaveFolder::MoveAside(const fs::path& path) const {
    const fs::path aside = FreeAsideName();
    for (const char* suffix : Companions)
        if (fs::exists(fs::symlink_status(WithSuffix(path, suffix))))
            fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
    if (fs::exists(fs::symlink_status(path)))
        fs::rename(path, aside);
    return aside;
}

std::vector<fs::path> SaveFolder::Aside() const {
    std::vector<std::pair<int, fs::path>> numbered;
    const std::string prefix = file.filename().string() + std::string(AsideSuffix);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        const char* end = name.data() + name.size();
        if (name.starts_with(prefix) && std::from_chars(name.data() + prefix.size(), end, number).ptr == end)
            numbered.emplace_back(number, entry.path());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<fs::path> aside;
    for (auto& [number, path] : numbered)
        aside.push_back(std::move(path));
    return aside;
}

void SaveFolder::PutInPlace(const fs::path& draft) const {
    for (const char* suffix : Companions)
        fs::remove(WithSuffix(file, suffix));
    fs::rename(draft, file);
}

void SaveFolder::RemoveLog(const Identity& ours) const {
    const fs::path log = WithSuffix(file, "-wal");
    if (const Identity now = Identity::Of(log); ours.exists && now.device == ours.device && now.inode == ours.inode) {
        std::error_code ignored;
        fs::remove(log, ignored);
    }
}

std::optional<fs::path> SaveFolder::FindNewer(std::int64_t generation, bool saveOpen) const {
    std::vector<fs::path> others = Aside();
    others.insert(others.begin(), copy);
    std::optional<fs::path> newest;
    std::int64_t newestChanged = 0;
    for (const fs::path& other : others) {
        if (!IsFile(other) || !HasDatabaseHeader(other))
            continue;
        std::optional<SaveDatabase::Contents> contents;
        try {
            contents = Inspect(other, nullptr);
        } catch (const std::exception&) {
            if (!saveOpen)
                throw; // Which of them is the newest cannot be told, so all are left as they are.
            continue;
        }
        if (!contents) {
            if (other == copy && !saveOpen)
                Log::Notice(fmt::format("{} is damaged too; moved to {}", copy.string(), MoveAside(copy).string()));
            continue;
        }
        // Without a save, any sound file is newer; of two alike, the one changed last.
        const std::int64_t changed = LastChanged(other);
        if ((!saveOpen && !newest) || contents->generation > generation ||
            (!saveOpen && contents->generation == generation && changed > newestChanged)) {
            newest = other;
            newestChanged = changed;
            generation = contents->generation;
        }
    }
    return newest;
}

std::optional<SaveDatabase::Contents> SaveFolder::Inspect(const fs::path& path, const fs::path* draft) const {
    const fs::path scratch = WithSuffix(file, ScratchSuffix);
    RemoveWithCompanions(scratch);
    std::optional<SaveDatabase::Contents> contents;
    try {
        fs::copy_file(path, scratch);
        for (const char* suffix : {"-wal", "-journal"})
            if (fs::is_regular_file(fs::symlink_status(WithSuffix(path, suffix))))
                fs::copy_file(WithSuffix(path, suffix), WithSuffix(scratch, suffix));
        contents.emplace();
        const std::unique_ptr<SaveDatabase> opened = SaveDatabase::Load(scratch, true, *contents);
        if (!contents->flaw.empty())
            contents.reset();
        if (contents && draft) {
            fs::remove(*draft);
            opened->CopyTo(*draft);
        }
    } catch (const SaveError& refusal) {
        RemoveWithCompanions(scratch);
        if (refusal.refusal != Refusal::Damaged)
            throw std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), refusal.what()));
        return std::nullopt;
    } catch (...) {
        RemoveWithCompanions(scratch);
        throw;
    }
    RemoveWithCompanions(scratch);
    return contents;
}

} // namespace engine
