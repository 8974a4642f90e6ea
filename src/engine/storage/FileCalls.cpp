/*
 * Makes the file calls behind saved progress and reports their failures in one form. The functions
 * hand their work to Judged, which lets SaveDisk fail the call, repeats it where SaveRetry allows
 * and gives back an error number. Each function then decides whether that number is an answer,
 * such as a file that is not there, or goes to Fail, which throws a SaveError. Room is the
 * exception and answers a failure with an empty value. Nothing is remembered between calls.
 */
#include "engine/storage/FileCalls.h"

#include "engine/storage/SaveCause.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveError.h"
#include "engine/storage/SaveNames.h"
#include "engine/storage/SaveRetry.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine::FileCalls {
namespace {

namespace fs = std::filesystem;
using Call = SaveDisk::Call;

[[noreturn]] void Fail(const fs::path& path, const std::string& doing, int error) {
    const Refusal refusal = SaveCause::OfSystem(error);
    throw SaveError(refusal, path, doing, SaveCause::Words(refusal, error));
}

/// Makes the call unless the save's disk fails it, again while a signal interrupts it; gives 0 or the system's error
/// number.
template <class Work>
int Judged(Call call, Work work) {
    // A verdict takes the place of the real call, which is then not made. Otherwise `work` returns
    // 0 for success, or anything else with the reason in errno.
    for (int tries = 1;; ++tries) {
        int error = 0;
        if (const std::optional<int> verdict = SaveDisk::Verdict(call)) {
            error = *verdict;
        } else {
            errno = 0;
            error = work() == 0 ? 0 : errno;
        }
        if (error == 0 ||
            !SaveRetry::Again(SaveRetry::Attempt::Call, SaveCause::OfSystem(error), tries, error == EINTR))
            return error;
    }
}

/// The answers of a look at a path that mean "nothing of that kind there" rather than "cannot tell". Following a
/// link that leads nowhere or in a loop finds no file, which is an answer too.
bool NothingThere(int error) {
    return error != 0 && SaveCause::OfSystem(error) == Refusal::Missing;
}

// Gives true with `found` filled in, or false when nothing is there. Any other error throws, so
// that "cannot tell" is never taken for "missing".
bool Look(const fs::path& path, bool followLink, struct stat& found) {
    // With a link, stat describes what it leads to and lstat the link itself.
    const int error =
        Judged(Call::Stat, [&] { return followLink ? stat(path.c_str(), &found) : lstat(path.c_str(), &found); });
    if (error == 0)
        return true;
    if (NothingThere(error))
        return false;
    Fail(path, "cannot be looked at", error);
}

Identity Described(const struct stat& found) {
    constexpr std::int64_t NanosecondsInASecond = 1'000'000'000;
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2,000,000,005 and times
    // compare exactly.
    return {.exists = true,
            .device = found.st_dev,
            .inode = found.st_ino,
            .size = found.st_size,
            .modified = found.st_mtim.tv_sec * NanosecondsInASecond + found.st_mtim.tv_nsec};
}

} // namespace

// A missing file matches nothing here, not even another missing one; in SameAs two missing files
// are equal.
bool Identity::SameFile(const Identity& now) const {
    return exists && now.exists && device == now.device && inode == now.inode;
}

bool Identity::SameAs(const Identity& now) const {
    // The size may have grown while the time stayed the same: 100 bytes then and 120 now still
    // match, 120 then and 100 now do not.
    return exists == now.exists && device == now.device && inode == now.inode && size <= now.size &&
           modified == now.modified;
}

// Does not follow a link, so one that leads nowhere exists here while IsFile denies it.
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
    return Described(found);
}

// Asks about the open file itself, which may no longer be the one at `path`; the path only serves
// the error message.
Identity Identify(int descriptor, const fs::path& path) {
    struct stat found {};
    if (const int error = Judged(Call::Stat, [&] { return fstat(descriptor, &found); }); error != 0)
        Fail(path, "cannot be looked at", error);
    return Described(found);
}

void MayWrite(const fs::path& folder) {
    if (const int error = Judged(Call::Stat, [&] { return access(folder.c_str(), W_OK); }); error != 0)
        Fail(folder, "cannot be the save folder, as it cannot be written", error);
}

// Gives at most `bytes` from the beginning: fewer when the file is shorter, and an empty string
// when there is no file.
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
    // One read may bring less than was asked, so it goes on until the string is full, the file
    // ends or an error comes. Of 100 bytes wanted, reads of 60 and then 0 leave 60. The initial 1
    // just lets the loop begin.
    for (ssize_t read = 1; got < bytes && error == 0 && read > 0;) {
        error = Judged(Call::Read, [&] {
            read = ::read(descriptor, start.data() + got, bytes - got);
            return read < 0 ? -1 : 0;
        });
        if (error == 0)
            got += static_cast<std::size_t>(read);
    }
    // Closed before the error is looked at, since Fail throws and would leave the descriptor open.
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

// A file that is already gone counts as removed, so the call can be repeated.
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
                                     // The library reports through `failure`, while Judged reads
                                     // errno, so the number is carried over. An existing target is
                                     // an error too, as copy_file does not overwrite by default.
                                     errno = failure.value();
                                     return failure ? -1 : 0;
                                 });
        error != 0)
        Fail(from, fmt::format("cannot be copied to {}", to.string()), error);
}

// Handles the companions before the file itself, so if one of them fails, the main file is still
// untouched in its old place. Absent companions are skipped. A missing main file is accepted for
// Move and Remove, but makes Copy throw. Remove does not use `to`.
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

// Opens the folder, making it and its parents first if it is missing. The caller owns the
// descriptor and has to close it.
int OpenFolder(const fs::path& folder) {
    int descriptor = -1;
    const auto openFolder = [&] {
        return Judged(Call::Open, [&] {
            descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            return descriptor < 0 ? -1 : 0;
        });
    };
    int error = openFolder();
    // Other errors, such as a plain file in the folder's place, are not cured by making folders
    // and go straight to Fail.
    if (error == ENOENT) {
        // Made through the save's disk like any other call, so that a full disk that leaves no room for it answers
        // "no room" rather than "missing".
        error = Judged(Call::Open, [&] {
            std::error_code made;
            fs::create_directories(folder, made);
            errno = made.value();
            return made ? -1 : 0;
        });
        if (error == 0)
            error = openFolder();
    }
    if (error != 0)
        Fail(folder, "cannot be the save folder", error);
    return descriptor;
}

// Does not wait: if another open descriptor holds the lock, it throws at once. The lock belongs to
// the open folder and ends when that is closed.
void Lock(int descriptor, const fs::path& folder) {
    if (const int error = Judged(Call::Lock, [&] { return flock(descriptor, LOCK_EX | LOCK_NB); }); error != 0)
        Fail(folder, "cannot be held for this game", error);
}

std::optional<std::uintmax_t> Room(const fs::path& folder) {
    std::error_code failure;
    std::uintmax_t available = 0;
    // A failed measurement gives no value instead of 0, so a caller can tell an unknown room from
    // a full disk.
    if (Judged(Call::Room, [&] {
            available = fs::space(folder, failure).available;
            return failure ? -1 : 0;
        }) != 0)
        return std::nullopt;
    return available;
}

} // namespace engine::FileCalls
