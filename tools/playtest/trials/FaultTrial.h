#pragma once

#include "engine/storage/FaultyDisk.h"

#include <array>
#include <cstdint>

/// Plays a short campaign from a fresh save, in two runs of the game, on a disk that fails at its Nth call of a kind:
/// SQLite's reads, writes, syncs, truncations and openings, and the storage's own looks at a file, opens, renames,
/// removals, locks, measures of room and copies, for N over a sample that spans the campaign from its first such call
/// to its last; the fault lasts for one call, for a few, or to the end of the campaign. One run in three also finds a
/// copy that is not a save beside the sound save at its second start. Then the game starts once more on a sound disk.
/// The save must then be the undisturbed campaign's, key for key; after a fault that lasted to the end it may hold
/// less, but never less than the newest undamaged file that the campaign left. A failing disk damages nothing, so
/// nothing but the damaged copy may lie aside, which must, as it was; the copy must then be a sound save; and a full
/// disk must never have refused a start.
namespace FaultTrial {

struct Tally {
    int runs = 0;
    int lasting = 0;       ///< Runs whose fault lasted to the end of the campaign.
    int refusedStarts = 0; ///< Runs with a start refused, naming the save, as its files could not be read.
    /// The calls of each kind that the undisturbed campaign made, in the order of FaultyDisk::Call. The faults fall
    /// from the first of a kind to the last.
    std::array<std::int64_t, engine::FaultyDisk::Calls> calls{};
    std::int64_t failed = 0; ///< The calls made to fail, over all runs.
};

/// Throws at the first loss. `tally` is kept up to date.
void Run(std::uint64_t seed, int runs, int battles, Tally& tally);

} // namespace FaultTrial
