#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kits {

/// A named value that goes with an event.
struct Parameter {
    using Value = std::variant<std::string, int, double, bool>;

    /// The value as text; a flag is "True" or "False".
    std::string Text() const;

    std::string name;
    Value value;
};

/// In the order they were added.
using Parameters = std::vector<Parameter>;

} // namespace kits
