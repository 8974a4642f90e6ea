#pragma once

#include "engine/storage/SaveError.h"

#include <string>

/// The one table of what a failure of the save's disk means: a system's error number, from the storage's own calls or
/// behind a SQLite result, and a SQLite result itself. FileCalls, SaveDisk and SaveDatabase all ask it, so that one
/// cause has one answer wherever it is met.
namespace engine::SaveCause {

/// What a call that failed with the system's error number `error` means; 0, a reason that was lost, cannot tell.
Refusal OfSystem(int error);
/// What SQLite's `result` means, with `systemError` the system's reason behind it, or 0 when it is lost.
Refusal OfSqlite(int result, int systemError);
/// The reason in the game's words, where they say more than the system's: "the disk is full". Otherwise the system's
/// reason, or nothing when there is none.
std::string Words(Refusal refusal, int systemError);

} // namespace engine::SaveCause
