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
    /// False for the picture of a model that has yet to be taken, when this frame has taken all it may.
    bool CanShowNow(const Sprite& sprite) const;
    MeshBuffers& BuffersOf(const Mesh& mesh);

    FrameCounters& Counters() { return counters; }
    /// Zeroes the counters, and frees what is destroyed or has long gone unused.
    void BeginFrame(int mostNewPictures);

private:
    struct Caches;

    std::unique_ptr<Caches> caches;
    FrameCounters counters;
    int picturesLeft = 0; ///< That this frame may take.
};

} // namespace engine
