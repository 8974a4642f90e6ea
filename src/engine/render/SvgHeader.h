#pragma once

#include "engine/math/Math.h"
#include "engine/render/SvgDocument.h"

#include <string>

namespace engine {

/// What a drawing's `<svg>` element says, once the drawing has been read and its cost to the rasteriser counted.
struct SvgHeader {
    /// Throws when there is no such element, it gives no size, or the drawing would cost too much to draw.
    explicit SvgHeader(const std::string& svg);

    SvgDocument document; ///< What the rasteriser is given.
    Vec2 size{0};
    Vec4 viewBox{0};
    Vec4 border{0}; ///< Left, bottom, right, top.
};

} // namespace engine
