/*
 * Fits the game's picture into a window and reads window sizes from text.
 */
#include "engine/platform/ScreenFit.h"

#include "engine/base/Parse.h"

namespace engine {

namespace {

constexpr float NarrowestAspect = 9.0f / 21;
constexpr float WidestAspect = 3.0f / 4;

std::optional<int> ParseSide(std::string_view text) {
    const std::optional side = ParseNumber<int>(text);
    return side && *side >= SmallestWindowSide && *side <= LargestWindowSide ? side : std::nullopt;
}

} // namespace

ScreenFit ScreenFit::In(glm::ivec2 window) {
    // Each side is limited by the other: a 1920x1080 window allows 810x4480, so the size is
    // 810x1080 with its origin at (555, 0).
    const glm::ivec2 largest(RoundToInt(static_cast<float>(window.y) * WidestAspect),
                             RoundToInt(static_cast<float>(window.x) / NarrowestAspect));
    // At least one pixel remains, even for a window without area.
    const glm::ivec2 size = glm::max(glm::min(window, largest), 1);
    return {(window - size) / 2, size};
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // Splits at the first x; both sides must parse and be in range.
    const std::optional width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

} // namespace engine
