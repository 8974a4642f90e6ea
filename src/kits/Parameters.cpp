/*
 * Turns a parameter's value into text, and copies parameters from one list to the end of another.
 */
#include "kits/Parameters.h"

#include <fmt/format.h>

std::string kits::Parameter::Text() const {
    // Flags are taken out first, since fmt would write them in lower case, as true or false.
    if (const bool* flag = std::get_if<bool>(&value))
        return FlagText(*flag);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// `more` must be a different list from `parameters`, which may reallocate while the loop reads.
void kits::Append(Parameters& parameters, const std::string& prefix, const Parameters& more) {
    for (const Parameter& parameter : more)
        parameters.push_back({prefix + parameter.name, parameter.value});
}
