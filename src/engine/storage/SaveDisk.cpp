#include "engine/storage/SaveDisk.h"

#include "engine/storage/SaveCause.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace engine::SaveDisk {
namespace {

/// SQLite's default file system, and what this keeps in front of it.
struct System {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods{};
    std::function<std::optional<int>(Call)> judge;
    int lastError = 0;

    /// The error number that the judge fails this call with, set as the system would.
    std::optional<int> Judged(Call call) {
        const std::optional<int> error = judge ? judge(call) : std::nullopt;
        if (error)
            errno = lastError = *error;
        return error;
    }

    /// What the default file system answers for a call that failed with `error`.
    static int Result(Call call, int error) {
        const bool full = SaveCause::OfSystem(error) == Refusal::NoRoom;
        switch (call) {
        case Call::Open: return SQLITE_CANTOPEN;
        case Call::Read: return SQLITE_IOERR_READ;
        case Call::Write: return full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        case Call::Sync: return SQLITE_IOERR_FSYNC;
        case Call::Truncate: return SQLITE_IOERR_TRUNCATE;
        default: return SQLITE_IOERR;
        }
    }

    /// Keeps the system's reason of a call of the real file system that failed. Reading past the end is no failure.
    int Kept(int result) {
        if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ && errno != 0)
            lastError = errno;
        return result;
    }
};

System& TheSystem() {
    static System system;
    return system;
}

/// The real file's record follows this one, in the room that the file system asks SQLite to give.
struct File {
    sqlite3_file base;
    /// Opened to be looked at only, as a start weighs a file where it lies (see Lock).
    bool lookOnly;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    const sqlite3_io_methods& Methods() { return *Real()->pMethods; }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
};
/// SQLite gives the room 8-byte aligned, which is what the real file's record needs too.
constexpr std::size_t RoomAlignment = 8;
static_assert(sizeof(File) % RoomAlignment == 0, "the real file's record must be aligned");

/// Calls `real` on the file's real record unless the judge fails the call, and keeps the reason of a failure.
template <class Method, class... Arguments>
int Pass(Call call, sqlite3_file* file, Method real, Arguments... arguments) {
    System& system = TheSystem();
    if (const std::optional<int> error = system.Judged(call))
        return System::Result(call, *error);
    errno = 0;
    File& self = File::Of(file);
    return system.Kept((self.Methods().*real)(self.Real(), arguments...));
}

int Close(sqlite3_file* file) {
    return File::Of(file).Methods().xClose(File::Of(file).Real());
}

int Read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
    return Pass(Call::Read, file, &sqlite3_io_methods::xRead, buffer, bytes, offset);
}

int Write(sqlite3_file* file, const void* buffer, int bytes, sqlite3_int64 offset) {
    return Pass(Call::Write, file, &sqlite3_io_methods::xWrite, buffer, bytes, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Pass(Call::Truncate, file, &sqlite3_io_methods::xTruncate, size);
}

int Sync(sqlite3_file* file, int flags) {
    return Pass(Call::Sync, file, &sqlite3_io_methods::xSync, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    errno = 0;
    return TheSystem().Kept(File::Of(file).Methods().xFileSize(File::Of(file).Real(), size));
}

int Lock(sqlite3_file* file, int level) {
    // A file opened only to be read holds it shared, which a descriptor that may not write can do; the folder's lock
    // keeps every other game out. So the connection may keep the log's index in its own memory, as one that holds
    // the file alone does, and reads the log without making the shared-memory file beside it.
    if (File::Of(file).lookOnly && level > SQLITE_LOCK_SHARED)
        return SQLITE_OK;
    return File::Of(file).Methods().xLock(File::Of(file).Real(), level);
}

int Unlock(sqlite3_file* file, int level) {
    return File::Of(file).Methods().xUnlock(File::Of(file).Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* held) {
    return File::Of(file).Methods().xCheckReservedLock(File::Of(file).Real(), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    if (operation == SQLITE_FCNTL_LAST_ERRNO && TheSystem().lastError != 0) {
        *static_cast<int*>(argument) = TheSystem().lastError;
        return SQLITE_OK;
    }
    return File::Of(file).Methods().xFileControl(File::Of(file).Real(), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return File::Of(file).Methods().xSectorSize(File::Of(file).Real());
}

int DeviceCharacteristics(sqlite3_file* file) {
    return File::Of(file).Methods().xDeviceCharacteristics(File::Of(file).Real());
}

int ShmMap(sqlite3_file* file, int region, int bytes, int extend, void volatile** memory) {
    return File::Of(file).Methods().xShmMap(File::Of(file).Real(), region, bytes, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return File::Of(file).Methods().xShmLock(File::Of(file).Real(), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    File::Of(file).Methods().xShmBarrier(File::Of(file).Real());
}

int ShmUnmap(sqlite3_file* file, int remove) {
    return File::Of(file).Methods().xShmUnmap(File::Of(file).Real(), remove);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int bytes, void** memory) {
    return File::Of(file).Methods().xFetch(File::Of(file).Real(), offset, bytes, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return File::Of(file).Methods().xUnfetch(File::Of(file).Real(), offset, memory);
}

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    System& system = TheSystem();
    File& self = File::Of(file);
    self.base.pMethods = nullptr;
    self.lookOnly = (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READONLY);
    if (const std::optional<int> error = system.Judged(Call::Open))
        return System::Result(Call::Open, *error);
    errno = 0;
    const int result = system.Kept(system.real->xOpen(system.real, name, self.Real(), flags, outFlags));
    if (self.Real()->pMethods) {
        // The shared memory and the mapping exist in the real file's version of its methods only.
        system.methods.iVersion = std::min(self.Real()->pMethods->iVersion, 3);
        self.base.pMethods = &system.methods;
    }
    return result;
}

int GetLastError(sqlite3_vfs* /*vfs*/, int bytes, char* text) {
    System& system = TheSystem();
    return system.lastError != 0 ? system.lastError : system.real->xGetLastError(system.real, bytes, text);
}

} // namespace

void Install() {
    System& s = TheSystem();
    if (s.real)
        return;
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real)
        throw std::runtime_error("SQLite has no file system to stand in front of");
    s.vfs = *s.real;
    s.vfs.zName = "save-disk";
    s.vfs.pNext = nullptr;
    s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
    s.vfs.xOpen = Open;
    s.vfs.xGetLastError = GetLastError;
    s.methods = {3,
                 Close,
                 Read,
                 Write,
                 Truncate,
                 Sync,
                 FileSize,
                 Lock,
                 Unlock,
                 CheckReservedLock,
                 FileControl,
                 SectorSize,
                 DeviceCharacteristics,
                 ShmMap,
                 ShmLock,
                 ShmBarrier,
                 ShmUnmap,
                 Fetch,
                 Unfetch};
    sqlite3_vfs_register(&s.vfs, 1);
}

int LastError() {
    return TheSystem().lastError;
}

void Forget() {
    TheSystem().lastError = 0;
}

void Judge(std::function<std::optional<int>(Call)> judge) {
    TheSystem().judge = std::move(judge);
}

std::optional<int> Verdict(Call call) {
    // Not kept as the last error: SQLite's next refusal has a reason of its own.
    const System& system = TheSystem();
    const std::optional<int> error = system.judge ? system.judge(call) : std::nullopt;
    if (error)
        errno = *error;
    return error;
}

} // namespace engine::SaveDisk
