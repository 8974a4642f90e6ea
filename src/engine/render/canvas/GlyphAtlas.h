#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/gl/Texture.h"

#include <unordered_map>

namespace engine {

/// The font's letters as distance fields, each made at first use. One field serves every size and outline. A texel
/// holds 0.5 on the letter's edge, and 0 or 1 at the distance Reach outside or inside it.
class GlyphAtlas {
public:
    /// A fraction of the font size.
    static constexpr float Reach = 0.1875f;

    struct Glyph {
        Rect box; ///< From the pen, in font sizes, with the reach all round. Empty when there is nothing to draw.
        Rect uv;
    };

    GlyphAtlas();

    const Texture& GetTexture() const { return texture; }
    const Glyph& Find(char32_t character);
    /// Makes one more of the common letters ahead of its use. Called once a frame, it is done by the end of loading.
    void PrepareNext();

private:
    Glyph Add(char32_t character);

    Texture texture;
    std::unordered_map<char32_t, Glyph> glyphs;
    glm::ivec2 cursor{0}; ///< Where the next letter goes.
    int rowHeight = 0;
    char32_t nextToPrepare = U'!';
};

} // namespace engine
