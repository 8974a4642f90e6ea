// A sprite's drawing, checked as the content loader checks it and drawn as the renderer draws it.
#include "Harness.h"

#include "engine/render/Bitmap.h"
#include "engine/render/SvgHeader.h"

#include <algorithm>
#include <stdexcept>

namespace {
/// Pixels on a side, at most: the largest that the game asks for a sprite.
constexpr float LargestPicture = 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string svg = fuzz::Text(data, size);
    engine::Vec2 drawn;
    try {
        drawn = engine::SvgHeader(svg).size;
    } catch (const std::invalid_argument&) {
        return 0; // Refused with its line, as the loader would.
    }
    const glm::ivec2 pixels(std::clamp(drawn.x, 1.0f, LargestPicture), std::clamp(drawn.y, 1.0f, LargestPicture));
    try {
        (void)engine::Bitmap::FromSvg(svg, pixels, "fuzz.svg");
    } catch (const std::runtime_error&) {
        // The rasteriser may still find nothing to draw in what the check let through.
    }
    return 0;
}
