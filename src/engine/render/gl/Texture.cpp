/*
 * Keeps one OpenGL texture for the life of the object, and remembers its wrap mode so that Bind
 * sets the parameters only on a change. The calls need a current context.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <initializer_list>

namespace engine {

namespace {

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

} // namespace

Texture::Texture(glm::ivec2 size, const std::uint8_t* pixels, Format format) : size(size), format(format) {
    glGenTextures(1, &id);
    Bind();
    // Rows are tightly packed, while GL expects multiples of four bytes by default. Write relies
    // on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, Channels(format),
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter needs mipmaps, and there are none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const std::uint8_t* pixels) {
    // Keeps the wrap mode as it was.
    Bind(boundWrap);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, Channels(format), GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::Bind(Wrap wrap) const {
    glBindTexture(GL_TEXTURE_2D, id);
    if (wrap == boundWrap)
        return;
    boundWrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace engine
