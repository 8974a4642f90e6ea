#pragma once

#include <cstdint>
#include <string>

/// Damages one file of a copy of the content at a time, and loads, draws and plays the result. Each must be refused
/// with a file and a line, or run; it must never crash, hang or exhaust the memory.
namespace MutationTrial {

struct Tally {
    int refused = 0;
    int ran = 0;
    int ranWithExceptions = 0; ///< A callback threw, which the game reports with the object's path and survives.
    /// A number that no field's limit rules out left the first battles too hard for the bot, or out of its reach:
    /// tuning or layout, not a fault.
    int unwinnable = 0;
    int faults = 0; ///< Each is told on standard error, with the seed that repeats it.
};

/// Tries the seeds from `firstSeed` on, each on a file whose path starts with `only`.
Tally Run(std::uint64_t firstSeed, int count, const std::string& only);

} // namespace MutationTrial
