#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

namespace engine {

struct FrameCounters;

/// Draws triangles that are made anew each frame. A vertex is a plain record of floats.
class VertexStream {
public:
    /// `layout` has the number of floats of each shader input, from location 0 on.
    VertexStream(FrameCounters& counters, std::initializer_list<int> layout);
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;
    ~VertexStream();

    /// Three vertices for each triangle, with the program in use and the texture that is bound.
    template <class Vertex>
    void Draw(std::span<const Vertex> vertices) {
        DrawBytes(std::as_bytes(vertices));
    }

private:
    void DrawBytes(std::span<const std::byte> bytes);

    FrameCounters& counters;
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    int stride = 0;
};

} // namespace engine
