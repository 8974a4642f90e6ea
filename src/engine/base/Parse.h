#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that all of `text` spells, with or without a sign, in every locale. Nothing for one that does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace engine
