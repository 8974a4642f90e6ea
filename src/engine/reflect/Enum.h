#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
std::vector<std::string> SplitEnumNames(std::string_view list);
}

/// An enumeration's members, in the order ENGINE_ENUM lists them.
template <class Enum>
struct EnumTable {
    std::vector<std::string> names;
    std::vector<Enum> values;
};

/// The member's name; the number for a value that is no member.
template <class Enum>
std::string EnumName(Enum value) {
    const EnumTable<Enum>& table = DescribeEnum(value);
    for (std::size_t i = 0; i < table.values.size(); ++i)
        if (table.values[i] == value)
            return table.names[i];
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
const std::vector<Enum>& EnumValues() {
    return DescribeEnum(Enum{}).values;
}

} // namespace engine

/// Lets content name an enumeration's members. Write it in the enumeration's namespace, outside any class.
#define ENGINE_ENUM(Enum, ...)                                                                                         \
    inline const ::engine::EnumTable<Enum>& DescribeEnum(Enum) {                                                       \
        using enum Enum;                                                                                               \
        static const ::engine::EnumTable<Enum> table{::engine::detail::SplitEnumNames(#__VA_ARGS__), {__VA_ARGS__}};   \
        return table;                                                                                                  \
    }
