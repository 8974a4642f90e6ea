#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// A picture on the graphics card, smoothly filtered. The first row of its pixels is at v = 0.
class Texture {
public:
    enum class Format { Rgba, Red };
    enum class Wrap { Clamp, Repeat };

    /// Without `pixels` its content is undefined. Making or writing a texture binds it.
    Texture(glm::ivec2 size, const std::uint8_t* pixels, Format format = Format::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return id; }

    /// Replaces a rectangle by tightly packed rows.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const std::uint8_t* pixels);
    /// To texture unit 0.
    void Bind(Wrap wrap = Wrap::Clamp) const;

private:
    unsigned id = 0;
    glm::ivec2 size;
    Format format;
    mutable Wrap boundWrap = Wrap::Repeat;
};

} // namespace engine
