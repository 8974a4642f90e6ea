#pragma once

#include "engine/render/FrameRenderer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexStream.h"

namespace engine {

class Mesh;
class MeshBuffers;
class Sprite;

/// What the graphics card holds for the content, each made at first use.
class Gpu {
public:
    Gpu();
    ~Gpu();

    const Program& GetProgram(const std::string& name, const std::string& defines = "");
    /// The sprite with about `scale` pixels for each unit of its natural size. Its colours are multiplied by their
    /// alpha, and (0, 0) is its bottom left. The first call may draw, which changes the program in use and the bound
    /// texture but nothing else. Good until the frame ends.
    const Texture& TextureOf(const Sprite& sprite, float scale = 1);
    MeshBuffers& BuffersOf(const Mesh& mesh);

    FrameCounters& Counters() { return counters; }
    /// Zeroes the counters, and frees what is destroyed or has long gone unused.
    void BeginFrame();

private:
    struct Caches;

    std::unique_ptr<Caches> caches;
    FrameCounters counters;
};

} // namespace engine
