#pragma once

#include "engine/math/Math.h"

namespace engine {

struct SvgElement;

/// What the rasteriser's sweep down a drawing will cost, read from the outlines of its shapes without drawing them.
/// The rasteriser keeps the edges that cross a row in order, and edges that cross one another cost it the square of
/// their count on every row: so a drawing of many short edges, such as an outline traced by an editor, is cheap, and
/// one of as many long edges that cross the whole drawing is not. Each shape also costs a sweep of every row.
/// Outlines are counted where they are drawn: through every transform of the shape and the groups around it, and
/// with a stroke widened on both sides by its width.
struct SvgSweep {
    /// Rows of the drawing's view box over which the edges are counted.
    static constexpr int Rows = 256;
    /// Stops of one gradient, at most. The rasteriser copies a gradient's stops into every fill and stroke that
    /// paints with it, and looks them up in a table of 256 colours, which more stops could not change.
    static constexpr int MostStops = 256;
    /// Stops of one gradient, at least: one colour is a fill of its own.
    static constexpr int FewestStops = 2;
    /// Lengths of one dash pattern, at most: the rasteriser reads no more.
    static constexpr int MostDashes = 8;

    /// Throws, naming the line, at a transform or length that it cannot read, an `<svg>` inside the drawing, a
    /// gradient of too few or too many stops, a shape that reaches too far, a stroke too wide, or a dash pattern of
    /// a negative or too great a length or of too many lengths.
    SvgSweep(const SvgElement& root, Vec4 viewBox);

    double shapes = 0;   ///< Fills and strokes: each is swept on its own, down all the rows of the picture.
    double segments = 0; ///< Lines, curves and arcs, the sides of rectangles, circles and ellipses, and of strokes.
    double cost = 0;     ///< Over all rows, the square of the edges that cross the row.
    int busiestLine = 0; ///< Of the text: where the shape that adds most to the cost begins.
};

} // namespace engine
