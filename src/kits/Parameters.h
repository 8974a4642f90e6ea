#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kits {

/// "True" or "False", as events and log lines write a flag.
inline std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// A named value that goes with an event.
struct Parameter {
    using Value = std::variant<std::string, int, double, bool>;

    std::string Text() const;

    std::string name;
    Value value;
};

/// In the order they were added.
using Parameters = std::vector<Parameter>;

/// Adds `more`, with `prefix` before each name.
void Append(Parameters& parameters, const std::string& prefix, const Parameters& more);

} // namespace kits
