#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// What a refusal of the save's disk means (SaveCause sorts them). Only Damaged is about the file's content; the
/// others come from around it, and the file is kept as it is.
enum class Refusal {
    Missing,     ///< Nothing is there.
    Damaged,     ///< Not an undamaged save: corrupt, not a database, a changed table, a view, a trigger, read-only.
    NoRoom,      ///< The disk is full, or the file may grow no more.
    AnotherGame, ///< Another running game holds the folder or the file.
    Environment, ///< Cannot tell: an I/O or permission error, a file that cannot be opened or looked at just now.
};

/// A refusal, sorted, with the file it is about, what was being done to it and why, in the game's words or the
/// system's. Its message names the file once: "FILE: DOING: REASON".
struct SaveError : std::runtime_error {
    SaveError(Refusal refusal, std::filesystem::path file, std::string doing, std::string reason);
    /// The message about a file already named, without its name when it is `named`.
    std::string Beside(const std::filesystem::path& named) const;

    Refusal refusal;
    std::filesystem::path file;
    std::string doing;
    std::string reason;
};

} // namespace engine
