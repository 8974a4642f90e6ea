#include "engine/storage/SaveRetry.h"

#include <chrono>
#include <thread>

namespace engine::SaveRetry {
namespace {

/// A signal may come again and again; past this the call's failure stands.
constexpr int InterruptedCalls = 100;
/// A file that reads as damaged is read once more before it is believed.
constexpr int Reads = 2;
constexpr int Commits = 2;
constexpr int Writes = 2;
/// Tries at a start whose files cannot be looked at or read just now, each pause twice the one before: a second and
/// a quarter in all, of which a moment's fault takes the first hundredth.
constexpr int StartTries = 8;
constexpr std::chrono::milliseconds FirstStartPause{10};

} // namespace

bool Again(Attempt attempt, Refusal refusal, int tries, bool interrupted) {
    switch (attempt) {
    case Attempt::Call: return interrupted && tries < InterruptedCalls;
    case Attempt::Read: return refusal == Refusal::Damaged && tries < Reads;
    case Attempt::Commit: return refusal == Refusal::NoRoom && tries < Commits;
    case Attempt::Write: return refusal == Refusal::Damaged && tries < Writes;
    case Attempt::Start:
        // Choosing needs no room, and making the file ready plays on without it: a start that meets a full disk
        // could not tell what it needed, as after an I/O error, and either may pass in a moment. Damage and another
        // game holding the folder are said at once.
        if ((refusal != Refusal::Environment && refusal != Refusal::NoRoom) || tries >= StartTries)
            return false;
        std::this_thread::sleep_for(FirstStartPause * (1 << (tries - 1)));
        return true;
    }
    return false;
}

} // namespace engine::SaveRetry
