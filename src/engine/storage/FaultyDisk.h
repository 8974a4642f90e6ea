#pragma once

#include "engine/storage/SaveDisk.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>

namespace engine {

/// A disk that fails on purpose, for the tests and trials of saved progress. While one exists, it judges the calls of
/// the save's disk: every call goes on to the real disk and is counted by kind, except that from a chosen call on
/// one kind fails with a chosen error, once or until Heal. No administrator's rights and no mounted filesystem are
/// needed. One at a time, on the thread that saves.
class FaultyDisk {
public:
    using Call = SaveDisk::Call;
    static constexpr int Calls = 11;
    static constexpr std::int64_t Lasting = INT64_MAX;

    struct Fault {
        Call call = Call::Write;
        /// Counting the calls of its kind from 1, as Count does: the first one to fail.
        std::int64_t first = 1;
        /// How many calls of its kind fail from `first` on: Lasting for all of them until Heal.
        std::int64_t calls = 1;
        /// The system's error number, which means what SaveCause says: ENOSPC, EDQUOT and EFBIG are no room.
        int error = EIO;
    };

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Takes the place of the fault set before.
    void Fail(const Fault& fault);
    /// No call fails from now on.
    void Heal();
    /// The calls of this kind so far, failed ones included.
    std::int64_t Count(Call call) const;
    /// The calls that failed so far.
    std::int64_t Failures() const;

    static const char* Name(Call call);

private:
    struct System;
    std::unique_ptr<System> system;
};

} // namespace engine
