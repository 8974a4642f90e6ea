#include "engine/platform/ScreenFit.h"

#include <charconv>

namespace engine {

namespace {

constexpr float NarrowestAspect = 9.0f / 21;
constexpr float WidestAspect = 3.0f / 4;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < SmallestWindowSide || side > LargestWindowSide)
        return std::nullopt;
    return side;
}

} // namespace

ScreenFit ScreenFit::In(glm::ivec2 window) {
    const glm::ivec2 largest(RoundToInt(float(window.y) * WidestAspect), RoundToInt(float(window.x) / NarrowestAspect));
    const glm::ivec2 size = glm::max(glm::min(window, largest), 1);
    return {(window - size) / 2, size};
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const std::optional width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

} // namespace engine
