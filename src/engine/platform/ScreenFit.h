#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string_view>

namespace engine {

/// The part of a window that the game fills: all of it from 9:21 to 3:4, and the middle of any other. Pixels.
struct ScreenFit {
    static ScreenFit In(glm::ivec2 window);

    glm::ivec2 origin{0}; ///< From the window's bottom left.
    glm::ivec2 size{0};
};

constexpr int SmallestWindowSide = 120;
constexpr int LargestWindowSide = 8192;

/// Reads "540x960". Nothing for other text, or for a side outside the range above.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

} // namespace engine
