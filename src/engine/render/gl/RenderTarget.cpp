/*
 * Pairs a colour texture with a depth buffer in a framebuffer that can be drawn into and read
 * back. The constructor and Read both leave it bound, with the viewport covering all of it.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size) : color(size, nullptr) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    // Attaching works on the bound framebuffer, so this must come first.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

Bitmap RenderTarget::Read() const {
    // Four bytes a pixel, so 200x100 takes 80000. Widening the first factor keeps the product from
    // overflowing an int.
    Bitmap bitmap{Size(), std::vector<std::uint8_t>(static_cast<std::size_t>(Size().x) * Size().y * 4)};
    Bind();
    // GL returns the bottom row first.
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace engine
