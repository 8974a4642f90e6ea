#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/reflect/Enum.h"

namespace engine {

class Brush;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The point of a box that an alignment names, as fractions from its bottom left.
inline Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// What decides where letters go.
struct TextFormat {
    float size = 48;
    Alignment align = Alignment::Center;
    bool wrap = false;
    bool shrink = true; ///< Makes the letters smaller until they fit the box.
    bool tags = true;   ///< Obeys <color=#rrggbb> and <size=18> up to their closing tags.
    float lineSpacing = 1.15f;

    bool operator==(const TextFormat&) const = default;
};

/// How letters are inked. Lengths are fractions of the font size.
struct TextInk {
    Color color;
    Color outlineColor;
    float outline = 0;
    float shadow = 0; ///< How far a copy of the outline drops.
};

/// A text broken into lines and placed in a box. A line is centred on its capitals.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        Vec2 pen{0}; ///< From the box's bottom left.
        float size = 0;
        std::optional<Color> color; ///< From a tag.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format, const Vec2& box);

    const std::vector<Letter>& Letters() const { return letters; }
    /// The widest line by the height of all lines.
    const Vec2& Extent() const { return extent; }
    void Paint(Brush& brush, const Vec2& boxCorner, const TextInk& ink) const;

private:
    std::vector<Letter> letters;
    Vec2 extent{0};
};

} // namespace engine
