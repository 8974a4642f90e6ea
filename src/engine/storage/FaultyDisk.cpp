#include "engine/storage/FaultyDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <stdexcept>

namespace engine {

/// A SQLite file system in front of the default one. Each file it opens is a File, with the real one behind it.
struct FaultyDisk::System {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods{};
    std::array<std::int64_t, Calls> counts{};
    std::int64_t failures = 0;
    std::optional<Fault> fault;
    /// A call was made to fail since the last Heal, the last of them with this error number, which the system's
    /// error number gives from then on: SQLite asks for it after the calls that clean up.
    bool lastFailed = false;
    int lastError = 0;

    static System& Of(sqlite3_vfs* vfs) { return *static_cast<System*>(vfs->pAppData); }

    /// Counts the call, and gives true when it is to fail.
    bool Fails(Call call) {
        const std::int64_t count = ++counts[static_cast<std::size_t>(call)];
        const bool fails = fault && fault->call == call && count >= fault->first && count - fault->first < fault->calls;
        if (fails) {
            ++failures;
            lastFailed = true;
            lastError = fault->error;
            errno = fault->error;
        }
        return fails;
    }

    /// What the default file system answers for this error.
    int Result(Call call) const {
        const bool full = lastError == ENOSPC || lastError == EDQUOT;
        switch (call) {
        case Call::Open: return SQLITE_CANTOPEN;
        case Call::Read: return SQLITE_IOERR_READ;
        case Call::Write: return full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        case Call::Sync: return SQLITE_IOERR_FSYNC;
        case Call::Truncate: return SQLITE_IOERR_TRUNCATE;
        }
        return SQLITE_IOERR;
    }
};

namespace {

using System = FaultyDisk::System;
using Call = FaultyDisk::Call;

/// The real file's record follows this one, in the room that the file system asks SQLite to give.
struct File {
    sqlite3_file base;
    System* system;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    const sqlite3_io_methods& Methods() { return *Real()->pMethods; }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
};
static_assert(sizeof(File) % alignof(std::max_align_t) == 0, "the real file's record must be aligned");

int Close(sqlite3_file* file) {
    return File::Of(file).Methods().xClose(File::Of(file).Real());
}

int Read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
    File& self = File::Of(file);
    if (self.system->Fails(Call::Read))
        return self.system->Result(Call::Read);
    return self.Methods().xRead(self.Real(), buffer, bytes, offset);
}

int Write(sqlite3_file* file, const void* buffer, int bytes, sqlite3_int64 offset) {
    File& self = File::Of(file);
    if (self.system->Fails(Call::Write))
        return self.system->Result(Call::Write);
    return self.Methods().xWrite(self.Real(), buffer, bytes, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& self = File::Of(file);
    if (self.system->Fails(Call::Truncate))
        return self.system->Result(Call::Truncate);
    return self.Methods().xTruncate(self.Real(), size);
}

int Sync(sqlite3_file* file, int flags) {
    File& self = File::Of(file);
    if (self.system->Fails(Call::Sync))
        return self.system->Result(Call::Sync);
    return self.Methods().xSync(self.Real(), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return File::Of(file).Methods().xFileSize(File::Of(file).Real(), size);
}

int Lock(sqlite3_file* file, int level) {
    return File::Of(file).Methods().xLock(File::Of(file).Real(), level);
}

int Unlock(sqlite3_file* file, int level) {
    return File::Of(file).Methods().xUnlock(File::Of(file).Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* held) {
    return File::Of(file).Methods().xCheckReservedLock(File::Of(file).Real(), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    if (File& self = File::Of(file); operation == SQLITE_FCNTL_LAST_ERRNO && self.system->lastFailed) {
        *static_cast<int*>(argument) = self.system->lastError;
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

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    System& system = System::Of(vfs);
    File& self = File::Of(file);
    self.base.pMethods = nullptr;
    self.system = &system;
    if (system.Fails(Call::Open))
        return system.Result(Call::Open);
    const int result = system.real->xOpen(system.real, name, self.Real(), flags, outFlags);
    if (self.Real()->pMethods) {
        // The shared memory and the mapping exist in the real file's version of its methods only.
        system.methods.iVersion = std::min(self.Real()->pMethods->iVersion, 3);
        self.base.pMethods = &system.methods;
    }
    return result;
}

int GetLastError(sqlite3_vfs* vfs, int bytes, char* text) {
    System& system = System::Of(vfs);
    return system.lastFailed ? system.lastError : system.real->xGetLastError(system.real, bytes, text);
}

} // namespace

FaultyDisk::FaultyDisk() : system(std::make_unique<System>()) {
    System& s = *system;
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real)
        throw std::runtime_error("SQLite has no file system to stand in front of");
    s.vfs = *s.real;
    s.vfs.zName = "faulty";
    s.vfs.pAppData = &s;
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

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&system->vfs);
    sqlite3_vfs_register(system->real, 1);
}

void FaultyDisk::Fail(const Fault& fault) {
    system->fault = fault;
}

void FaultyDisk::Heal() {
    system->fault.reset();
    system->lastFailed = false;
}

std::int64_t FaultyDisk::Count(Call call) const {
    return system->counts[static_cast<std::size_t>(call)];
}

std::int64_t FaultyDisk::Failures() const {
    return system->failures;
}

const char* FaultyDisk::Name(Call call) {
    switch (call) {
    case Call::Open: return "open";
    case Call::Read: return "read";
    case Call::Write: return "write";
    case Call::Sync: return "sync";
    case Call::Truncate: return "truncate";
    }
    return "call";
}

} // namespace engine
