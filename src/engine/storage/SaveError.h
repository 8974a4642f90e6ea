#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Why the save's disk refused. Only Damaged is about the file's content; the others come from around it, and the
/// file is kept as it is.
enum class Refusal {
    Damaged,     ///< Not an undamaged save: corrupt, not a database, a changed table, a view, a trigger, read-only.
    NoRoom,      ///< The disk is full.
    Environment, ///< An I/O or permission error, a file that cannot be opened or looked at just now.
    Busy,        ///< Another connection holds the file.
};

/// A refusal, sorted, with its message and the system's reason where there is one.
struct SaveError : std::runtime_error {
    SaveError(Refusal refusal, const std::string& message) : std::runtime_error(message), refusal(refusal) {}
    Refusal refusal;
};

} // namespace engine
