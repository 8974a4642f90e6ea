#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string_view>

namespace engine {

/// Channels from 0 to 1, as the screen shows them. Content writes "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace engine
