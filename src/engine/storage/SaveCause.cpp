#include "engine/storage/SaveCause.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace engine::SaveCause {

Refusal OfSystem(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP: return Refusal::Missing;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Refusal::NoRoom;
    case EWOULDBLOCK: return Refusal::AnotherGame;
    default: return Refusal::Environment;
    }
}

Refusal OfSqlite(int result, int systemError) {
    // Only a look that may change nothing meets it: the file is in the middle of a write that a crash cut short, and
    // nothing but a write can finish it. The game makes no such file beside its own.
    if (result == SQLITE_READONLY_ROLLBACK)
        return Refusal::Damaged;
    switch (result & 0xff) {
    case SQLITE_FULL: return Refusal::NoRoom;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // SQLite looks only where the save's files are to be: nothing there means that the folder went, which a
        // look of the storage's own can tell, not this.
        if (const Refusal refusal = OfSystem(systemError); refusal != Refusal::Missing)
            return refusal;
        return Refusal::Environment;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
    case SQLITE_RANGE: return Refusal::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Refusal::AnotherGame;
    default: return Refusal::Environment;
    }
}

std::string Words(Refusal refusal, int systemError) {
    switch (refusal) {
    case Refusal::Missing: return "it is missing";
    case Refusal::NoRoom: return "the disk is full";
    case Refusal::AnotherGame: return "another running game is using it";
    case Refusal::Damaged:
    case Refusal::Environment: break;
    }
    return systemError != 0 ? std::strerror(systemError) : "";
}

} // namespace engine::SaveCause
