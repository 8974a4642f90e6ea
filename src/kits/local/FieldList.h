#pragma once

#include "kits/Parameters.h"

#include <span>
#include <string_view>

namespace kits {

/// The fields of one event after another, each written into the memory of the last: events that come by the dozen a
/// second, such as a crowd's deaths, ask the heap for nothing once the list has been as long.
class FieldList {
public:
    /// Starts the next event's fields.
    void Clear();
    void Put(std::string_view name, std::string_view text);
    void Put(std::string_view name, bool flag);
    /// Adds `more`, with `prefix` before each name.
    void Put(std::string_view prefix, std::span<const Parameter> more);

    const Parameters& Written() const { return fields; }

private:
    /// The next field's place, with its name set.
    Parameter& Next(std::string_view prefix, std::string_view name);

    Parameters fields;
    Parameters spare; ///< Fields of earlier events, with their memory.
};

} // namespace kits
