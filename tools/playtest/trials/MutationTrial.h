#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Damages one file of a copy of the content at a time, and loads, draws and plays the result. Each must be refused
/// with a file and a line, or run; it must never crash, hang or exhaust the memory.
namespace MutationTrial {

/// How slips ended.
struct Outcomes {
    int refused = 0;
    int ran = 0;
    int ranWithExceptions = 0; ///< A callback threw, which the game reports with the object's path and survives.
    /// A number that no field's limit rules out left the first battles too hard for the bot, or out of its reach:
    /// tuning or layout, not a fault.
    int unwinnable = 0;
    int faults = 0; ///< Each is told on standard error, with the seed that repeats it.
};

struct Tally : Outcomes {
    std::map<std::string, Outcomes> byKind; ///< By the kind of slip (Mutation::kind).
};

/// The files under `folder` whose path in it starts with `prefix`, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder, const std::string& prefix);

/// Tries the seeds from `firstSeed` on, each on a file whose path starts with `only`.
Tally Run(std::uint64_t firstSeed, int count, const std::string& only);

} // namespace MutationTrial
