#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A caption in the game's font, outlined and with a drop shadow. Unless told otherwise it shrinks to fit its
/// rectangle.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// Shows a number in decimal.
    void SetNumber(int number) { text = std::to_string(number); }

    /// The letters as they are drawn.
    const TextLayout& Layout() const;
    void Paint(Brush& brush) const override;
    /// At full size: the width of the text unbroken, and its height at the present width.
    Vec2 PreferredSize() const override;

private:
    /// A result and what it was worked out from.
    template <class Result>
    struct Cached {
        std::string text;
        TextFormat format;
        Vec2 box{-1};
        Result result{};
    };

    TextFormat Format() const { return {size, align, wrap, shrink, tags, lineSpacing}; }

    std::string text;
    float size = 48;
    Alignment align = Alignment::Center;
    bool wrap = false;
    bool shrink = true;
    bool tags = true;
    float lineSpacing = 1.15f;
    float outline = 0.085f; ///< A fraction of the size, at most 0.16; 0 for none.
    float shadow = 0.07f;   ///< How far the shadow drops, as a fraction of the size.
    Color outlineColor{0.11f, 0.09f, 0.27f, 1};

    mutable Cached<TextLayout> layout;
    mutable Cached<Vec2> preferred;
};

} // namespace engine
