#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The game's one typeface. It needs no window. Lengths are fractions of the font size.
class Font {
public:
    /// A letter drawn in shades of coverage.
    struct Bitmap {
        glm::ivec2 size{0};
        glm::ivec2 corner{0};             ///< Of its bottom left, in pixels from the pen.
        std::vector<std::uint8_t> pixels; ///< The bottom row first.
    };

    /// The font size of a Bitmap, in pixels.
    static constexpr int BitmapSize = 192;

    /// How much more room a letter leaves behind it than before it. A line is measured without it.
    static constexpr float TrailingGap = 0.05f;

    /// Loaded at first use. Throws when the font is not installed.
    static Font& Shared();
    ~Font();

    float CapHeight() const { return capHeight; }
    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);
    /// Empty for a blank.
    Bitmap Draw(char32_t character) const;

private:
    struct Face;

    Font();

    std::unique_ptr<Face> face;
    float capHeight = 0;
};

} // namespace engine
