/*
 * Lays out and measures a caption on demand. Layout and PreferredSize each keep their last result
 * and work it out anew when the text, format or box differs, so the setters only store values and
 * Paint can ask every time.
 */
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// Gives the cached result, worked out anew if what it depends on has changed.
const auto& Refreshed(auto& cache, const std::string& text, const TextFormat& format, const Vec2& box, auto compute) {
    if (cache.box != box || cache.format != format || cache.text != text)
        cache = {text, format, box, compute()};
    // The reference points into the cache, so a later refresh of the same cache overwrites what it
    // shows.
    return cache.result;
}

} // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Extends<Graphic>()
        .Field("text", &Text::text)
        .Field("size", &Text::size)
        .Limit(FieldLimit::Positive)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("tags", &Text::tags)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outline", &Text::outline)
        .Field("shadow", &Text::shadow)
        .Field("outlineColor", &Text::outlineColor);
}

const TextLayout& Text::Layout() const {
    const Vec2 box = GetRect().Size();
    return Refreshed(layout, text, Format(), box, [&] { return TextLayout(text, Format(), box); });
}

void Text::Paint(Brush& brush) const {
    Layout().Paint(brush, GetRect().LocalRect().min, {GetColor(), outlineColor, outline, shadow});
}

Vec2 Text::PreferredSize() const {
    // The height of 0 switches shrinking off in TextLayout, so both measurements are at full size.
    const Vec2 box(GetRect().Size().x, 0);
    return Refreshed(preferred, text, Format(), box, [&] {
        TextFormat unbroken = Format();
        unbroken.wrap = false;
        // Two layouts are needed: unwrapped for the width, as formatted for the height. Line
        // breaks in the text still split the unwrapped one.
        return Vec2(TextLayout(text, unbroken, box).Extent().x, TextLayout(text, Format(), box).Extent().y);
    });
}

} // namespace engine
