/*
 * Checks the number of parameters before a command's action runs, and logs an error when it is out
 * of range.
 */
#include "debug/console/Command.h"

#include "debug/console/Console.h"

#include <fmt/format.h>

namespace Ostrel {

void Command::ExecuteCommand(const Parameters& parameters) const {
    // Both limits are inclusive. For 2 and 2, one parameter fails here and the error asks for
    // "exactly 2 parameters".
    if (std::ssize(parameters) >= minParameters && std::ssize(parameters) <= maxParameters) {
        action(parameters);
        return;
    }
    const std::string wanted = minParameters == maxParameters
                                   ? fmt::format("exactly {} parameter{}", minParameters, minParameters >= 2 ? "s" : "")
                                   : fmt::format("between {} and {} parameters", minParameters, maxParameters);
    engine::Log::Error(
        fmt::format("<color={}>ERROR: {} requires {}</color>", Console::instance->ErrorColor(), trigger, wanted));
}

} // namespace Ostrel
