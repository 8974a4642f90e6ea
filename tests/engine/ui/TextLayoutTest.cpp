/*
 * Lays out short texts in boxes and checks where letters stand, where lines break, how text
 * shrinks and how tags style it. Blanks and line breaks give no letters, so Lines can tell a new
 * line only by a changed pen height.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// The drawn letters, with a bar where a new line begins.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // Letters lie side by side in memory, and once something has been added this is not the
        // first, so there is a letter before it.
        if (!lines.empty() && letter.pen.y != (&letter - 1)->pen.y)
            lines += '|';
        lines += letter.character;
    }
    return lines;
}

TEST(TextLayoutTest, CapitalsStandInTheMiddleOfTheBox) {
    const TextLayout::Letter letter = TextLayout("H", {.size = 100}, {300, 200}).Letters().at(0);
    const Font::Bitmap ink = Font::Shared().Draw('H');
    const Vec2 middle = letter.pen + (Vec2(ink.corner) + Vec2(ink.size) / 2.0f) * 100.0f / float{Font::BitmapSize};
    EXPECT_NEAR(middle.x, 150, 1.5f);
    EXPECT_NEAR(middle.y, 100, 0.5f);
}

TEST(TextLayoutTest, LinesBreakAtBlanksOrElseInsideAWord) {
    const TextFormat format{.size = 100, .wrap = true, .shrink = false};
    const float width = TextLayout("oo oo", {.size = 100}, {}).Extent().x;
    EXPECT_EQ(Lines(TextLayout("oo oo oo\no", format, {width, 900})), U"oooo|oo|o");
    // Five letters are wider than four and a blank, so the single word breaks after its fourth.
    EXPECT_EQ(Lines(TextLayout("oooooo", format, {width, 900})), U"oooo|oo");
    // Even a box without any width gets one letter on each line.
    EXPECT_EQ(Lines(TextLayout("ab", format, {0, 0})), U"a|b");
}

TEST(TextLayoutTest, ShrinkingFitsTheBoxWithoutSplittingWords) {
    for (const bool wrap : {false, true}) {
        const TextLayout layout("Headquarters up", {.size = 100, .wrap = wrap}, {400, 300});
        EXPECT_THAT(layout.Extent().x, testing::AllOf(testing::Le(400), testing::Gt(360)));
        EXPECT_EQ(Lines(layout), wrap ? U"Headquarters|up" : U"Headquartersup");
    }
}

TEST(TextLayoutTest, TagsStyleWhatTheyEncloseAndNonsenseStaysAsText) {
    const auto letters = TextLayout("a<color=#f00><size=18>b</size>c</color>d", {.size = 40}, {}).Letters();
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].size, 18);
    EXPECT_EQ(letters[2].size, 40);
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(letters[3].color);
    // Neither ff nor c3 is a whole UTF-8 character here, and each becomes a question mark. The
    // escape in the expected text keeps two question marks and the bracket from forming a
    // trigraph.
    EXPECT_EQ(Lines(TextLayout("<size=x></size>é\xff\xc3<", {}, {})), U"<size=x></size>é?\?<");
}

} // namespace
