#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// A texture to draw into, with a depth buffer.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();

    glm::ivec2 Size() const { return color.Size(); }
    const Texture& GetTexture() const { return color; }

    /// Draws go to the whole of it from now on.
    void Bind() const;
    Bitmap Read() const;

private:
    Texture color;
    unsigned framebuffer = 0;
    unsigned depth = 0;
};

} // namespace engine
