#include "engine/storage/FileCalls.h"

#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveError.h"
#include "engine/storage/SaveNames.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::FileCalls {
namespace {

namespace fs = std::filesystem;
using Call = SaveDisk::Call;

/// The system's reason, in the words of a message about `path`.
[[noreturn]] void Fail(const fs::path& path, const std::string& what, int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    throw SaveError(full ? Refusal::NoRoom : Refusal::Environment,
                    fmt::format("{}: {}: {}", path.string(), what, std::strerror(error)));
}

/// Makes the call unless the save's disk fails it; gives 0 or the system's error number.
template <class Work>
int Judged(Call call, Work work) {
    if (const std::optional<int> error = SaveDisk::Verdict(call))
        return *error;
    errno = 0;
    return work() == 0 ? 0 : errno;
}

/// The answers of a look at a path that mean "nothing of that kind there" rather than "cannot tell".
bool NothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

bool Look(const fs::path& path, bool followLink, struct stat& found) {
    const int error =
        Judged(Call::Stat, [&] { return followLink ? stat(path.c_str(), &found) : lstat(path.c_str(), &found); });
    if (error == 0)
        return true;
    // Following a link that leads nowhere or in a loop finds no file, which is an answer too.
    if (NothingThere(error) || (followLink && error == ELOOP))
        return false;
    Fail(path, "cannot be looked at", error);
}

} // namespace

bool Identity::SameFile(const Identity& now) const {
    return exists && now.exists && device == now.device && inode == now.inode;
}

bool Identity::SameAs(const Identity& now) const {
    return exists == now.exists && device == now.device && inode == now.inode && size <= now.size &&
           modified == now.modified;
}

bool Exists(const fs::path& path) {
    struct stat found {};
    return Look(path, false, found);
}

bool IsFile(const fs::path& path) {
    struct stat found {};
    return Look(path, true, found) && S_ISREG(found.st_mode);
}

Identity Identify(const fs::path& path) {
    struct stat found {};
    if (!Look(path, true, found))
        return {};
    constexpr std::int64_t NanosecondsInASecond = 1'000'000'000;
    return {.exists = true,
            .device = found.st_dev,
            .inode = found.st_ino,
            .size = found.st_size,
            .modified = found.st_mtim.tv_sec * NanosecondsInASecond + found.st_mtim.tv_nsec};
}

std::string ReadStart(const fs::path& path, std::size_t bytes) {
    int descriptor = -1;
    if (const int error = Judged(Call::Open,
                                 [&] {
                                     descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
                                     return descriptor < 0 ? -1 : 0;
                                 });
        error != 0) {
        if (NothingThere(error))
            return "";
        Fail(path, "cannot be opened to be read", error);
    }
    std::string start(bytes, '\0');
    std::size_t got = 0;
    int error = 0;
    while (got < bytes && error == 0) {
        ssize_t read = 0;
        error = Judged(Call::Read, [&] {
            read = ::read(descriptor, start.data() + got, bytes - got);
            return read < 0 ? -1 : 0;
        });
        if (error == EINTR)
            error = 0;
        else if (error == 0 && read == 0)
            break;
        else if (error == 0)
            got += static_cast<std::size_t>(read);
    }
    close(descriptor);
    if (error != 0)
        Fail(path, "cannot be read", error);
    start.resize(got);
    return start;
}

void Rename(const fs::path& from, const fs::path& to) {
    if (const int error = Judged(Call::Rename, [&] { return rename(from.c_str(), to.c_str()); }); error != 0)
        Fail(from, fmt::format("cannot be moved to {}", to.string()), error);
}

void Remove(const fs::path& path) {
    if (const int error = Judged(Call::Remove, [&] { return unlink(path.c_str()); });
        error != 0 && !NothingThere(error))
        Fail(path, "cannot be removed", error);
}

void Copy(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    if (const int error = Judged(Call::Copy,
                                 [&] {
                                     fs::copy_file(from, to, failure);
                                     errno = failure.value();
                                     return failure ? -1 : 0;
                                 });
        error != 0)
        Fail(from, fmt::format("cannot be copied to {}", to.string()), error);
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code failure;
    if (const int error = Judged(Call::List,
                                 [&] {
                                     for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
                                          entry.increment(failure))
                                         found.push_back(entry->path());
                                     errno = failure.value();
                                     return failure ? -1 : 0;
                                 });
        error != 0)
        Fail(folder, "cannot be listed", error);
    return found;
}

void WithCompanions(Way way, const fs::path& file, const fs::path& to, std::span<const char* const> companions) {
    for (const char* suffix : companions) {
        const fs::path companion = SaveNames::WithSuffix(file, suffix);
        switch (way) {
        case Way::Move:
            if (Exists(companion))
                Rename(companion, SaveNames::WithSuffix(to, suffix));
            break;
        case Way::Copy:
            if (IsFile(companion))
                Copy(companion, SaveNames::WithSuffix(to, suffix));
            break;
        case Way::Remove: Remove(companion); break;
        }
    }
    switch (way) {
    case Way::Move:
        if (Exists(file))
            Rename(file, to);
        break;
    case Way::Copy: Copy(file, to); break;
    case Way::Remove: Remove(file); break;
    }
}

void WithCompanions(Way way, const fs::path& file, const fs::path& to) {
    WithCompanions(way, file, to, SaveNames::Companions);
}

int OpenFolder(const fs::path& folder) {
    std::error_code ignored; // Opening it tells why it cannot be made.
    fs::create_directories(folder, ignored);
    int descriptor = -1;
    if (const int error = Judged(Call::Open,
                                 [&] {
                                     descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                                     return descriptor < 0 ? -1 : 0;
                                 });
        error != 0)
        Fail(folder, "cannot be the save folder", error);
    return descriptor;
}

bool Lock(int descriptor, const fs::path& folder) {
    for (;;) {
        const int error = Judged(Call::Lock, [&] { return flock(descriptor, LOCK_EX | LOCK_NB); });
        if (error == 0)
            return true;
        if (error == EWOULDBLOCK)
            return false;
        if (error != EINTR)
            Fail(folder, "cannot be held for this game", error);
    }
}

std::optional<std::uintmax_t> Room(const fs::path& folder) {
    std::error_code failure;
    std::uintmax_t available = 0;
    if (Judged(Call::Room, [&] {
            available = fs::space(folder, failure).available;
            return failure ? -1 : 0;
        }) != 0)
        return std::nullopt;
    return available;
}

} // namespace engine::FileCalls
