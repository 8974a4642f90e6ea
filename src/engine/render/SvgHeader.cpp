#include "engine/render/SvgHeader.h"

#include "engine/render/SvgSweep.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr float SmallestMeasure = 0.001f;
constexpr float LargestMeasure = 100000;
// What the rasteriser gets through in about half a second at 1024 pixels square. A traced outline of 100,000
// segments costs some 6e7; 3,000 long lines that all cross one another, 3e8.
constexpr double MostShapes = 10000;
constexpr double MostSegments = 200000;
constexpr double MostSweepCost = 6e8;

/// Those that the value starts with.
std::vector<float> NumbersOf(std::string_view value) {
    std::vector<float> numbers;
    std::size_t at = 0;
    while ((at = value.find_first_not_of(" \t\r\n,", at)) != std::string_view::npos) {
        float number = 0;
        const auto [end, error] = std::from_chars(value.data() + at, value.data() + value.size(), number);
        if (error != std::errc() || !std::isfinite(number))
            break;
        numbers.push_back(number);
        at = end - value.data();
    }
    return numbers;
}

/// The rasteriser would stop reading there.
const std::string& CheckHasNoZero(const std::string& svg) {
    if (svg.find('\0') != svg.npos)
        throw std::invalid_argument("the drawing has a zero byte in it");
    return svg;
}

} // namespace

SvgHeader::SvgHeader(const std::string& svg) : document(CheckHasNoZero(svg)) {
    const SvgElement& root = document.Root();
    const auto box = NumbersOf(root.Attribute("viewBox")), width = NumbersOf(root.Attribute("width")),
               height = NumbersOf(root.Attribute("height"));
    if (box.size() == 4)
        viewBox = {box[0], box[1], box[2], box[3]};
    size = {width.empty() ? viewBox[2] : width[0], height.empty() ? viewBox[3] : height[0]};
    if (box.size() != 4)
        viewBox = {0, 0, size};
    if (size.x <= 0 || size.y <= 0 || viewBox[2] <= 0 || viewBox[3] <= 0)
        throw std::invalid_argument("the drawing needs a width and a height, or a viewBox");
    // The rasteriser scales the view box to the pixels asked for, and at absurd scales it never finishes.
    for (const float measure : {size.x, size.y, viewBox[2], viewBox[3]})
        if (measure < SmallestMeasure || measure > LargestMeasure)
            throw std::invalid_argument(fmt::format("the drawing's width, height and viewBox measure from {} to {}",
                                                    SmallestMeasure, LargestMeasure));

    const SvgSweep sweep(root, viewBox);
    if (sweep.shapes > MostShapes || sweep.segments > MostSegments || sweep.cost > MostSweepCost)
        throw std::invalid_argument(fmt::format(
            "the drawing would take the rasteriser too long: it has {} shapes and {} segments (at most {} and {}), and "
            "edges that cross its rows cost {:.3g} (at most {:.3g}); the shape on line {} costs most",
            sweep.shapes, sweep.segments, MostShapes, MostSegments, sweep.cost, MostSweepCost, sweep.busiestLine));

    const auto edges = NumbersOf(root.Attribute("data-border"));
    if (edges.size() == 4)
        border = {edges[0], edges[1], edges[2], edges[3]};
    else if (edges.size() == 1)
        border = Vec4(edges[0]);
    else if (!edges.empty())
        throw std::invalid_argument("data-border is one number or four");
}

} // namespace engine
