#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgDocument.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

/// A badge 96 by 104, with `inside` on its second line.
std::string Badge(const std::string& inside) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="104">
{}
  <path d="M48 5 88 26V76L48 99 8 76V26Z" fill="#cf6f00" stroke="#1c1745" stroke-width="7"/>
  <circle cx="48" cy="52" r="20" fill="#ffb514"/>
</svg>)svg",
                       inside);
}

/// `count` lines from one side of the drawing to the other, all within a band a tenth of a unit high.
std::string Band(int count) {
    std::string path = "M0 0";
    for (int i = 0; i < count; ++i)
        path += fmt::format(" L{} {}", i * 7919 % 96, i % 2 ? "0.1" : "0");
    return path;
}

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

/// `count` short segments along one row.
std::string Row(int count) {
    std::string path;
    for (int i = 0; i < count; ++i)
        path += fmt::format("M{:.1f} 52h0.1", i % 900 / 10.0);
    return path;
}

} // namespace

TEST_F(EngineTest, ADrawingIsCountedAsTheRasteriserWillDrawIt) {
    const std::string band = Band(20000), row = Row(24000), stop = R"svg(<stop offset="0.5" stop-color="red"/>)svg";
    const std::string drawings[] = {
        // Another <svg> sets the size of the picture.
        R"svg(<svg width="20000" height="20000" viewBox="0 0 96 104"/>)svg",
        R"svg(<svg width="1e9" height="1e9" viewBox="0 0 96 104"/>)svg",
        // Transforms stretch a thin band over the whole drawing, alone, composed, or in a matrix.
        fmt::format(R"svg(<path transform="scale(1 1040)" d="{}"/>)svg", band),
        fmt::format(
            R"svg(<g transform="scale(1 32)"><g transform="translate(0 1) scale(1 32.5)"><path d="{}"/></g></g>)svg",
            band),
        fmt::format(R"svg(<path transform="matrix(1 0 0 1040 0 0)" d="{}"/>)svg", band),
        fmt::format(R"svg(<path transform="rotate(90 48 52)" d="{}"/>)svg", band),
        fmt::format(R"svg(<path transform="skewY(45)" d="{}"/>)svg", band),
        // Wide strokes, given on the shape, by a group, in a style or in another unit.
        fmt::format(R"svg(<path d="{}" stroke="#000" stroke-width="300" fill="none"/>)svg", row),
        fmt::format(R"svg(<g stroke="#000" stroke-width="300"><path d="{}" fill="none"/></g>)svg", row),
        fmt::format(R"svg(<g stroke="#000"><path d="{}" style="fill:none; stroke-width: 300"/></g>)svg", row),
        fmt::format(R"svg(<path d="{}" stroke="#000" stroke-width="3.2in"/>)svg", row),
        fmt::format(R"svg(<g stroke-width="300"><path d="{}" stroke="red"/></g>)svg", row),
        // Dashes so short that a few lines make millions of them.
        fmt::format(R"svg(<path d="M0 52{}" stroke="#000" stroke-dasharray="0.01"/>)svg", Repeated(" h96 h-96", 100)),
        fmt::format(R"svg(<g stroke-dasharray="0.02, 0.01 0.01"><path d="M0 52{}" stroke="#000"/></g>)svg",
                    Repeated(" h96 h-96", 100)),
        // Gradients of more stops than their table of colours, which each shape that paints with them copies, inside
        // the gradient or after it.
        fmt::format(R"svg(<linearGradient id="g">{}</linearGradient>)svg", Repeated(stop, 257)),
        fmt::format(R"svg(<radialGradient id="g"/><g>{}</g>)svg", Repeated(stop, 257)),
    };
    int count = 0;
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing.substr(0, 100));
        // A name of its own, since a drawing that loads is kept.
        const std::string name = fmt::format("badge{}", ++count);
        Content::Overlay(name + ".svg", Badge(drawing));
        EXPECT_THAT([&] { Content::Load<Sprite>(name); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(fmt::format("content/{}.svg:1", name)), HasSubstr("line 2"))));
    }
    Content::Overlay(
        "stretched.svg",
        fmt::format("<svg width=\"96\" height=\"104\" transform=\"scale(1 1040)\">\n<path d=\"{}\"/></svg>", band));
    EXPECT_THAT([] { Content::Load<Sprite>("stretched"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("content/stretched.svg:1"), HasSubstr("line 2"))));
}

TEST_F(EngineTest, WhatIsNotDrawnIsNotGivenToTheRasteriser) {
    Content::Overlay("plain.svg", Badge(""));
    const Bitmap plain = Bitmap::FromSvg(Content::Load<Sprite>("plain").Svg(), {48, 52}, "plain");
    const std::string drawings[] = {
        "<!-- An earlier size > <svg width=\"3000\" height=\"3000\" viewBox=\"0 0 96 104\"/> -->" + Badge(""),
        Badge("<!-- An earlier size > <svg width=\"3000\" height=\"3000\" viewBox=\"0 0 96 104\"/> -->"),
        Badge("<![CDATA[ <svg width=\"3000\" height=\"3000\"/> ]]>"),
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY size \"3000\"> ]>\n" +
            Badge("<?editor <svg width=\"3000\"?>"),
        Badge("<style>path { stroke-width: 300 }</style><title>A <b>badge</b></title>"),
    };
    int count = 0;
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        const std::string name = fmt::format("noted{}", ++count);
        Content::Overlay(name + ".svg", drawing);
        const Sprite& noted = Content::Load<Sprite>(name);
        EXPECT_EQ(noted.Size(), Vec2(96, 104));
        const Bitmap bitmap = Bitmap::FromSvg(noted.Svg(), {48, 52}, noted.Source());
        EXPECT_EQ(bitmap.size, plain.size);
        EXPECT_TRUE(bitmap.pixels == plain.pixels);
    }
}

// The rasteriser reads a command that stops short with the numbers of the one before: here a line down to 100,000,
// and from a larger number, millions of dashes that never finish.
TEST_F(EngineTest, APathIsDrawnAsItWasCountedWhereItsCommandsStopShort) {
    const auto drawn = [](const std::string& path) {
        const std::string name = fmt::format("dashes{}", std::hash<std::string>()(path));
        Content::Overlay(
            name + ".svg",
            Badge(fmt::format(R"svg(<path fill="none" stroke="red" stroke-dasharray="3 1" d="{}"/>)svg", path)));
        return Bitmap::FromSvg(Content::Load<Sprite>(name).Svg(), {48, 52}, name).pixels;
    };
    EXPECT_TRUE(drawn("M4 4a1e5V42") == drawn("M4 4V42"));
    EXPECT_TRUE(drawn("M4 4 L9 9 1e5") == drawn("M4 4 L9 9"));
    EXPECT_FALSE(drawn("M4 4V42") == drawn("M4 4V90"));
}

// The check refuses such a drawing; this is what the rasteriser would be given if it let one through.
TEST_F(EngineTest, NoShapeIsGivenToTheRasteriserWhileItsGradientHasOneStop) {
    const std::string written = SvgDocument(R"svg(<svg><linearGradient id="g"><stop offset="1"/></linearGradient>
        <path fill="url(#g)"/><radialGradient id="h"><stop offset="0"/><path/><stop offset="1"/><path/></radialGradient>
        </svg>)svg")
                                    .Written();
    EXPECT_EQ(written,
              R"svg(<svg><linearGradient id="g"><stop offset="1"/></linearGradient><stop offset="1"/>)svg"
              R"svg(<path fill="url(#g)"/><radialGradient id="h"><stop offset="0"/><stop offset="0"/><path/>)svg"
              R"svg(<stop offset="1"/><path/></radialGradient></svg>)svg");
}

TEST_F(EngineTest, ADrawingThatIsNotWellFormedIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> drawings[] = {
        {"<g>", "</svg> closes the <g> of line 2"},
        {"<g></path>", "</path> closes the <g> of line 2"},
        {R"svg(<path d="M0 0" d="M1 1"/>)svg", "'d' is given twice"},
        {R"svg(<path fill="&bomb;"/>)svg", "'&bomb;'"},
        {R"svg(<path fill=red/>)svg", "quotation marks"},
        {R"svg(<path d="M0 0 &#62; 1"/>)svg", "'>'"},
        {"<!-- never closed", "a comment is not closed"},
        {R"svg(<path transform="spin(3)"/>)svg", "not a transform"},
        {R"svg(<path transform="scale(1 1 1)"/>)svg", "scale has 3 numbers"},
        {R"svg(<path stroke="red" stroke-width="2em"/>)svg", "px, pt, pc, mm, cm, in or %"},
        {R"svg(<path style="transform: scale(9)"/>)svg", "in its attribute"},
        {Repeated("<g/>", 60000), "more than 50000 elements"},
        // What the rasteriser would read past the end of, or take so long over that the game would seem to hang.
        {R"svg(<linearGradient id="g"><stop offset="0" stop-color="red"/></linearGradient><radialGradient id="h"><stop/><stop/></radialGradient>)svg",
         "a gradient needs at least 2 stops and has 1"},
        {R"svg(<linearGradient id="g"><stop offset="0" stop-color="red"/></linearGradient>)svg",
         "before a shape is drawn, and the one of line 2 has 1"},
        {R"svg(<radialGradient id="g"/><linearGradient id="h"><stop/><stop/></linearGradient>)svg", "and has 0"},
        {R"svg(<linearGradient id="g"><stop/><path d="M0 0h9" fill="url(#g)"/><stop/></linearGradient>)svg",
         "before a shape is drawn, and the one of line 2 has 1"},
        {R"svg(<path d="M0 0L2e6 0" stroke="red"/>)svg", "beyond ±1000000"},
        {R"svg(<circle cx="9" cy="9" r="1e7"/>)svg", "beyond ±1000000"},
        {R"svg(<path transform="scale(1e5)" d="M0 0h96"/>)svg", "beyond ±1000000"},
        {R"svg(<path stroke="red" stroke-width="2e6" d="M0 0h96"/>)svg", "a stroke's width is 2000000"},
        {R"svg(<path stroke="red" stroke-dasharray="4 -1" d="M0 0h96"/>)svg", "none is shorter than 0"},
        {R"svg(<path stroke="red" stroke-dasharray="1e7" d="M0 0h96"/>)svg", "a dash or gap is 10000000"},
        {R"svg(<path stroke="red" stroke-dasharray="1 1 1 1 1 1 1 1 1e5" d="M0 0h96"/>)svg", "more than 8 lengths"},
    };
    for (const auto& [drawing, reason] : drawings) {
        SCOPED_TRACE(drawing);
        Content::Overlay("blot.svg", Badge(drawing));
        EXPECT_THAT([] { Content::Load<Sprite>("blot"); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/blot.svg:1"), HasSubstr(reason), HasSubstr("line 2"))));
    }
    EXPECT_THAT(
        [] {
            Bitmap::FromSvg("<svg width=\"8\" height=\"8\">", {8, 8}, "content/blot.svg");
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read a drawing in content/blot.svg")));
}
