/*
 * Reads numbers, transforms and lengths from the text of SVG attributes. ReadNumber does the
 * reading for both the SvgNumbers cursor and SvgLength, and Parse runs such a cursor over what
 * stands between each pair of brackets. AtNumber has to return true before Next is called, because
 * Next looks at text[at] without checking the bounds. Numbers that are too large arrive as
 * infinity, which Parse and SvgLength turn into exceptions.
 */
#include "engine/render/SvgValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// CSS fixes 96 user units to the inch, and the table derives the rest from it: 1pt is 96 / 72 =
// 1.333 and 1pc is 96 / 6 = 16.
constexpr float PixelsPerInch = 96;

struct Unit {
    std::string_view name;
    float userUnits;
};
constexpr Unit Units[] = {{"", 1},
                          {"px", 1},
                          {"pt", PixelsPerInch / 72},
                          {"pc", PixelsPerInch / 6},
                          {"mm", PixelsPerInch / 25.4f},
                          {"cm", PixelsPerInch / 2.54f},
                          {"in", PixelsPerInch}};

// Commas count as blanks, so "1,2", "1 2" and "1 , 2" all read alike.
bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == ',';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Reads a number, where one beyond the range of a float is infinite and one too small for it 0; gives where it ends,
/// or nothing when there is no number.
const char* ReadNumber(const char* from, const char* to, float& number) {
    double wide = 0;
    const auto [end, error] = std::from_chars(from, to, wide);
    if (error == std::errc::result_out_of_range) {
        // The search for a minus starts at 1 to miss the number's own sign: "1e-400" is tiny and
        // becomes 0, while "-1e400" has no minus in its exponent and becomes -INFINITY.
        const bool isTiny = std::string_view(from, end).find_first_of("eE") != std::string_view::npos &&
                            std::string_view(from, end).find("-", 1) != std::string_view::npos;
        number = isTiny ? 0 : *from == '-' ? -INFINITY : INFINITY;
        return end;
    }
    if (error != std::errc())
        return nullptr;
    number = static_cast<float>(wide);
    return end;
}

SvgTransform Rotation(float degrees) {
    const float turn = glm::radians(degrees);
    return {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
}

SvgTransform Translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

} // namespace

bool SvgNumbers::AtNumber() {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                text[at] == '+' || text[at] == '.');
}

float SvgNumbers::Next() {
    float number = 0;
    if (text[at] == '+')
        ++at;
    const char* end = ReadNumber(text.data() + at, text.data() + text.size(), number);
    // A lone "-" passes AtNumber but holds no number. Stepping over it keeps a caller that loops
    // on AtNumber from standing still.
    at = end ? end - text.data() : at + 1;
    return number;
}

char SvgNumbers::Letter() {
    while (at < text.size() && !std::isalpha(static_cast<unsigned char>(text[at])) && !AtNumber())
        ++at;
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) ? text[at++] : '\0';
}

SvgTransform SvgTransform::Parse(std::string_view text) {
    SvgTransform whole;
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text)) {
        const std::size_t open = text.find('('), close = text.find(')');
        if (open == text.npos || close == text.npos || close < open)
            throw std::invalid_argument(fmt::format("'{}' is not a transform", text.substr(0, 40)));
        const std::string_view name = Trimmed(text.substr(0, open));
        SvgNumbers numbers(text.substr(open + 1, close - open - 1));
        // Numbers left out stay 0, which translate and rotate rely on: translate(5) has y = 0, and
        // rotate(30) turns about the origin.
        float v[6] = {};
        int count = 0;
        // AtNumber comes first in the condition so that blanks after the sixth number are passed
        // too. By AtEnd, expects can then tell the end from a seventh number or stray text.
        for (; numbers.AtNumber() && count < 6; ++count)
            v[count] = numbers.Next();
        for (const float number : v)
            if (!std::isfinite(number))
                throw std::invalid_argument(fmt::format("the transform {} has a number that is not finite", name));
        const auto expects = [&](std::initializer_list<int> counts) {
            if (!numbers.AtEnd() || std::find(counts.begin(), counts.end(), count) == counts.end())
                throw std::invalid_argument(fmt::format("the transform {} has {} numbers", name, count));
        };
        SvgTransform step;
        if (name == "matrix") {
            expects({6});
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            expects({1, 2});
            step = Translation(v[0], v[1]);
        } else if (name == "scale") {
            expects({1, 2});
            step = {v[0], 0, 0, count == 2 ? v[1] : v[0], 0, 0};
        } else if (name == "rotate") {
            expects({1, 3});
            step = Translation(v[1], v[2]) * Rotation(v[0]) * Translation(-v[1], -v[2]);
        } else if (name == "skewX") {
            expects({1});
            step = {1, 0, std::tan(glm::radians(v[0])), 1, 0, 0};
        } else if (name == "skewY") {
            expects({1});
            step = {1, std::tan(glm::radians(v[0])), 0, 1, 0, 0};
        } else {
            throw std::invalid_argument(fmt::format("'{}' is not a transform", name.substr(0, 40)));
        }
        // The rightmost step reaches a point first: "translate(10) scale(2)" takes x = 1 to 2 and
        // then to 12.
        whole = whole * step;
        text.remove_prefix(close + 1);
    }
    return whole;
}

SvgTransform SvgTransform::operator*(const SvgTransform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

float SvgTransform::LargestScale() const {
    // The larger singular value of the linear part.
    const double sum = double(a) * a + double(b) * b + double(c) * c + double(d) * d;
    // For scale(3, 2) the sum is 13 and the determinant 6, which gives sqrt((13 + sqrt(169 - 144))
    // / 2) = 3. When both scales are equal the inner difference is 0, and rounding could take it
    // below, hence the max.
    const double determinant = double(a) * d - double(b) * c;
    return static_cast<float>(
        std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2));
}

float SvgTransform::SmallestScale() const {
    const float largest = LargestScale();
    // The two singular values multiply to the size of the determinant, so scale(3, 2) gives 6 / 3
    // = 2. The test avoids 0 / 0 when everything shrinks to a point.
    return largest > 0 ? std::abs(a * d - b * c) / largest : 0;
}

float SvgLength(std::string_view text, float whole) {
    text = Trimmed(text);
    SvgNumbers numbers(text);
    if (!numbers.AtNumber())
        return 0;
    float number = 0;
    const char* end = ReadNumber(text.data() + (text[0] == '+'), text.data() + text.size(), number);
    if (!end)
        return 0;
    if (!std::isfinite(number))
        throw std::invalid_argument(fmt::format("the length '{}' is not finite", text.substr(0, 40)));
    // The e of "2em" is not taken for an exponent, as no digits follow it, so "em" arrives here as
    // the unit and ends at the throw below.
    const std::string_view unit = Trimmed(text.substr(end - text.data()));
    if (unit == "%")
        return number / 100 * whole;
    for (const Unit& known : Units)
        if (unit == known.name)
            return number * known.userUnits;
    throw std::invalid_argument(
        fmt::format("the length '{}' is not in px, pt, pc, mm, cm, in or %", text.substr(0, 40)));
}

} // namespace engine
