/*
 * Owns a vertex array and a buffer, refills the buffer at each draw and adds the draw to the
 * shared counters, which must outlive the stream.
 */
#include "engine/render/gl/VertexStream.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine {

VertexStream::VertexStream(FrameCounters& counters, std::initializer_list<int> layout) : counters(counters) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    // The vertex array records the inputs along with the buffer bound at that moment, so both are
    // bound before DeclareInputs.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    stride = DeclareInputs(0, layout);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void VertexStream::DrawBytes(std::span<const std::byte> bytes) {
    if (bytes.empty())
        return;
    const int count = static_cast<int>(bytes.size()) / stride;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Fresh storage spares waiting for earlier draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++counters.draws;
    counters.triangles += count / 3;
}

} // namespace engine
