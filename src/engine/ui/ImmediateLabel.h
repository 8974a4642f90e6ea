#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <string>
#include <vector>

namespace engine {

/// Plain text over all canvases, for one frame.
struct ImmediateLabel {
    /// The labels of this frame.
    static std::vector<ImmediateLabel>& Pending();

    Rect box; ///< Pixels; `min` is its top left corner, measured from the screen's top left.
    std::string text;
    int fontSize = 16;
    Color color;
};

/// Call it in every frame in which the label is to be seen.
void DrawLabel(const Rect& box, std::string text, int fontSize, const Color& color);

} // namespace engine
