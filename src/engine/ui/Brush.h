#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <array>

namespace engine {

class Sprite;

struct BrushCorner {
    Vec2 position{0}; ///< In the widget's own space.
    Vec2 uv{0};       ///< In the sprite, from its bottom left.
};

/// One layer of a letter: its face, its outline or its shadow.
struct GlyphStroke {
    char32_t character = 0;
    Vec2 pen{0};    ///< On the baseline.
    float size = 0; ///< The font size.
    float grow = 0; ///< How far the shape is thickened on every side.
    Color color;
};

/// What a graphic paints with. The renderer supplies it, so that widgets know nothing of GL.
class Brush {
public:
    /// The corners go round the quad. Without a sprite it is plain colour.
    virtual void Quad(const Sprite* sprite, const std::array<BrushCorner, 4>& corners, const Color& color) = 0;
    virtual void Glyph(const GlyphStroke& stroke) = 0;

    /// An upright quad that shows the part `uv` of the sprite.
    void Box(const Sprite* sprite, const Rect& box, const Rect& uv, const Color& color) {
        Quad(sprite,
             {{{box.min, uv.min},
               {{box.min.x, box.Max().y}, {uv.min.x, uv.Max().y}},
               {box.Max(), uv.Max()},
               {{box.Max().x, box.min.y}, {uv.Max().x, uv.min.y}}}},
             color);
    }

protected:
    ~Brush() = default;
};

} // namespace engine
