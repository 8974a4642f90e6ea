/*
 * Breaks a text into lines, shrinks it to its box and places each letter. TakeLine cuts single
 * lines and Block gathers them at full size; the constructor then looks for a scale at which the
 * block fits and writes the scaled letters out. Paint draws those letters without laying anything
 * out again.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Brush.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <span>

namespace engine {

namespace {

using Letter = TextLayout::Letter;

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestScale = 0.3f;
// Slack for rounding, so that a text exactly as wide as its box still fits.
constexpr float Tolerance = 0.01f;

struct Line {
    std::span<Letter> letters;
    float width = 0;
    float size = 0; ///< Of its largest letter.
};

/// Takes the first line off `rest` and sets its letters' x. It breaks at the last blank that fits, or else in the word.
Line TakeLine(std::span<Letter>& rest, float maxWidth, bool& splitWord) {
    Font& font = Font::Shared();
    std::size_t end = 0, lastBlank = 0;
    bool skipBreak = true;
    for (float x = 0; end < rest.size() && rest[end].character != '\n'; ++end) {
        Letter& letter = rest[end];
        if (end > 0)
            x += font.Kerning(rest[end - 1].character, letter.character) * letter.size;
        letter.pen.x = x;
        x += font.Advance(letter.character) * letter.size;
        if (letter.character == ' ') {
            lastBlank = end;
        } else if (x - Font::TrailingGap * letter.size > maxWidth + Tolerance && end > 0) {
            // With a blank behind, the line ends there and the blank is dropped. Without one the
            // word is cut and this letter opens the next line. A blank at index 0 counts as none,
            // which would otherwise give an empty line.
            skipBreak = lastBlank > 0;
            splitWord = splitWord || !skipBreak;
            end = skipBreak ? lastBlank : end;
            break;
        }
    }

    // Needs a letter in `rest`. The size starts from the front one even if that is a line break,
    // so an empty line keeps its height.
    Line line{rest.first(end), 0, rest.front().size};
    for (const Letter& letter : line.letters) {
        line.size = std::max(line.size, letter.size);
        line.width = letter.pen.x + (font.Advance(letter.character) - Font::TrailingGap) * letter.size;
    }
    // Adds 1 to step over the blank or line break, but not after a cut word. The cap covers the
    // end of the text, where there is nothing to skip.
    rest = rest.subspan(std::min(end + skipBreak, rest.size()));
    return line;
}

/// Lines at full size.
struct Block {
    // The lines hold spans into the caller's letters, which must outlive the block.
    std::vector<Line> lines;
    Vec2 extent{0};
    bool splitWord = false;

    Block(std::span<Letter> letters, const TextFormat& format, float width) {
        while (!letters.empty()) {
            const Line& line = lines.emplace_back(TakeLine(letters, format.wrap ? width : INFINITY, splitWord));
            extent.x = std::max(extent.x, line.width);
            // Spacing applies from the second line on: two lines of size 48 at 1.15 make 48 + 55.2
            // = 103.2.
            extent.y += line.size * (lines.size() == 1 ? 1 : format.lineSpacing);
        }
    }

    bool Fits(const Vec2& box) const {
        // A cut word counts as not fitting, so the text shrinks before it accepts one.
        return !splitWord && extent.x <= box.x + Tolerance && extent.y <= box.y + Tolerance;
    }
};

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Vec2& box) {
    std::vector<Letter> loose = ReadLetters(text, format.size, format.tags);
    float scale = 1;
    Block block(loose, format, box.x);
    // A rectangle without area is only a point to align to.
    const bool shrink = format.shrink && box.x > 0 && box.y > 0;
    // Enlarges the box instead of shrinking the letters: at scale 0.95, a width of 100 is tested
    // as about 105.3. The limit is checked before each step, so the scale can end slightly below
    // it, at about 0.292 after 24 steps.
    while (shrink && scale > SmallestScale && !block.Fits(box / scale)) {
        scale *= ShrinkStep;
        // A wider box moves the breaks only when wrapping; otherwise the same lines serve at every
        // scale.
        if (format.wrap)
            block = Block(loose, format, box.x / scale);
    }
    extent = block.extent * scale;

    const Vec2 align = AlignmentPoint(format.align);
    // Starts at the top of the block and moves down line by line. A centred block 60 high in a box
    // of 100 goes from 80 to 20.
    float bottom = (box.y - extent.y) * align.y + extent.y;
    for (const Line& line : block.lines) {
        const float height = line.size * scale;
        bottom -= height * (&line == &block.lines.front() ? 1 : format.lineSpacing);
        // Leaves equal room above and below the capitals: if they take 0.7 of the size, a line of
        // 40 has its pen 6 above its bottom.
        const Vec2 start((box.x - line.width * scale) * align.x,
                         bottom + height * (1 - Font::Shared().CapHeight()) / 2);
        // Blanks have already moved the pens of the letters after them, so they need not be kept.
        for (const Letter& letter : line.letters)
            if (letter.character != ' ')
                letters.push_back(
                    {letter.character, start + Vec2(letter.pen.x * scale, 0), letter.size * scale, letter.color});
    }
}

void TextLayout::Paint(Brush& brush, const Vec2& boxCorner, const TextInk& ink) const {
    const auto paintEdge = [&](float drop) {
        const Color color = ink.outlineColor.WithAlpha(ink.outlineColor.a * ink.color.a);
        for (const Letter& letter : letters)
            brush.Glyph({letter.character, boxCorner + letter.pen - Vec2(0, drop * letter.size), letter.size,
                         ink.outline * letter.size, color});
    };
    // All edges go down before any letter is filled, so an outline never covers its neighbour's
    // fill.
    if (ink.shadow > 0)
        paintEdge(ink.shadow);
    if (ink.outline > 0)
        paintEdge(0);
    for (const Letter& letter : letters) {
        // A tag's colour replaces the text's, but still fades with the text's alpha.
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * ink.color.a) : ink.color;
        brush.Glyph({letter.character, boxCorner + letter.pen, letter.size, 0, color});
    }
}

} // namespace engine
