#pragma once

#include "engine/storage/SaveError.h"

/// How often and how long the save tries again, for every loop that does: a call that a signal interrupted, a read
/// that finds damage, a commit on a full disk, a start whose files cannot be told, and a write while the game plays.
/// Nothing else decides it.
namespace engine::SaveRetry {

enum class Attempt {
    Call,   ///< One of the storage's own calls to the system.
    Read,   ///< Reading a file whole, on a fresh connection each time.
    Commit, ///< One transaction; on a full disk the log is folded back before the next try.
    Write,  ///< One write of the game's, which moves a file that reads as damaged aside before the next try.
    Start,  ///< Choosing the file to go on from and making it ready.
};

/// True when `attempt`, refused for `refusal` at its `tries`th try (from 1), is to be made again at once; a start
/// first waits as long as it must. A call is made again only when a signal interrupted it (`interrupted`).
bool Again(Attempt attempt, Refusal refusal, int tries, bool interrupted = false);

/// While the game plays, a write that was refused is tried again at this many frames' end: a second at 60 frames.
constexpr int FramesBetweenWrites = 60;

} // namespace engine::SaveRetry
