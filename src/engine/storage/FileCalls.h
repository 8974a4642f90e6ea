#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

/// The storage's own calls to the file system: stat, access, open, rename, unlink, flock, statfs and copying a file.
/// The save's disk judges them as it judges SQLite's, so that tests and trials can make them fail too, and each failure
/// means what SaveCause says. Every check of a file answers yes or no, and throws a SaveError when it cannot tell,
/// naming the file, what was being done and the reason: a call that fails is never taken for "missing" or "not a file".
/// A call that a signal interrupts is made again. On the thread that saves.
namespace engine::FileCalls {

/// What is at a path, to tell whether it is still the file that was written there.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; ///< Nanoseconds.

    /// True when `now` is the same file, whatever became of its content since.
    bool SameFile(const Identity& now) const;
    /// True when `now`, found later at the same path, is this file as it was left, or grown by its owner.
    bool SameAs(const Identity& now) const;
};

/// Something is there, a link that leads nowhere too.
bool Exists(const std::filesystem::path& path);
/// A regular file or a link to one, unlike a folder, a device, a pipe or a link that leads nowhere or in a loop.
bool IsFile(const std::filesystem::path& path);
/// What `path` leads to; `exists` is false when nothing is there.
Identity Identify(const std::filesystem::path& path);
/// What the open `descriptor` of `path` is.
Identity Identify(int descriptor, const std::filesystem::path& path);
/// Throws a SaveError, with the reason, unless this process may write in `folder`.
void MayWrite(const std::filesystem::path& folder);
/// The first `bytes` of a file, fewer when it is shorter, none when it is missing.
std::string ReadStart(const std::filesystem::path& path, std::size_t bytes);

/// Replaces whatever is at `to`.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Nothing there is no failure.
void Remove(const std::filesystem::path& path);
/// `to` must be free.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// What is done to a file and its companions at once.
enum class Way {
    Move,   ///< What is there of the file and each companion, to the same names at `to`.
    Copy,   ///< The file, and each companion that is a file, to the same names at `to`, which must be free.
    Remove, ///< The file and each companion; `to` is not used.
};
/// Does it to `file` and to those of `companions` that are beside it, the companions first.
void WithCompanions(Way way, const std::filesystem::path& file, const std::filesystem::path& to,
                    std::span<const char* const> companions);
void WithCompanions(Way way, const std::filesystem::path& file, const std::filesystem::path& to = {});

/// Makes the folder if it is missing, and gives a descriptor of it, which the caller closes.
int OpenFolder(const std::filesystem::path& folder);
/// Holds the folder of `descriptor` until the descriptor is closed. A SaveError of AnotherGame when another process
/// holds it.
void Lock(int descriptor, const std::filesystem::path& folder);
/// The bytes free under `folder`, none when they cannot be measured.
std::optional<std::uintmax_t> Room(const std::filesystem::path& folder);

} // namespace engine::FileCalls
