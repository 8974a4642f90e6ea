#pragma once

#include "engine/math/Math.h"

#include <string>

namespace engine {

/// What the `<svg>` element of a drawing says.
struct SvgHeader {
    /// Throws when there is no such element, or it gives no size.
    explicit SvgHeader(const std::string& svg);

    Vec2 size{0};
    Vec4 viewBox{0};
    Vec4 border{0};      ///< Left, bottom, right, top.
    std::size_t end = 0; ///< Where in the text a further attribute would go.
};

} // namespace engine
