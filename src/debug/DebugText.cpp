/*
 * Splits, recases and parses text, with both number readers sharing one template that turns a
 * failed parse into an exception quoting the text.
 */
#include "debug/DebugText.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ostrel {

namespace {
template <class Number>
Number Parse(const std::string& text, const char* kind) {
    const std::optional number = engine::ParseNumber<Number>(text);
    if (!number)
        throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
    return *number;
}
} // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one empty piece, so "" gives one piece and "a,,b" split at commas gives "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string Lowered(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold for bytes beyond ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string Uppered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

int ParseInt(const std::string& text) {
    return Parse<int>(text, "a 32-bit integer");
}

float ParseFloat(const std::string& text) {
    return Parse<float>(text, "a number");
}

} // namespace Ostrel
