/*
 * Keeps a mesh's vertices and indices in GL buffers and draws many copies of it in one instanced
 * call. The constructor records in a vertex array which buffer each input is read from. Update
 * must run before the first Draw, since it uploads the indices and ties their buffer to that
 * vertex array. Draw replaces the contents of the instance buffer and adds to the frame counters
 * that it shares with its owner.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine {

namespace {

// The inputs of shaders/mesh.vert.
constexpr std::initializer_list<int> VertexInputs = {3, 3, 4, 2, 4, 4};
constexpr std::initializer_list<int> InstanceInputs = {4, 4, 4, 4, 4, 4};
static_assert(sizeof(MeshVertex) == 20 * sizeof(float) && sizeof(Instance) == 24 * sizeof(float));

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace

MeshBuffers::MeshBuffers(FrameCounters& counters) : counters(counters) {
    glGenVertexArrays(1, &vertexArray);
    for (GLuint* buffer : {&vertexBuffer, &indexBuffer, &instanceBuffer})
        glGenBuffers(1, buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DeclareInputs(0, VertexInputs);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The vertex inputs take 0 to 5, so those of the instances begin at 6.
    DeclareInputs(VertexInputs.size(), InstanceInputs, true);
}

MeshBuffers::~MeshBuffers() {
    for (const GLuint buffer : {vertexBuffer, indexBuffer, instanceBuffer})
        glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void MeshBuffers::Update(const Mesh& mesh) {
    if (version == mesh.Version())
        return;
    // Without a version this is the first upload, taken as lasting. A later one shows that the
    // mesh changes, so its data is streamed.
    const GLenum usage = version ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    version = mesh.Version();
    // The index buffer's binding is kept in the bound vertex array, so without this it would land
    // in that of another mesh.
    glBindVertexArray(vertexArray);
    Fill(GL_ARRAY_BUFFER, vertexBuffer, std::span(mesh.Data().vertices), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::span(mesh.Data().indices), usage);
}

void MeshBuffers::Draw(std::size_t first, std::size_t end, std::span<const Instance> instances) {
    if (first == end)
        return;
    const auto count = static_cast<GLsizei>(end - first), copies = static_cast<GLsizei>(instances.size());
    glBindVertexArray(vertexArray);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    // The start is given in bytes: index 300 lies at 1200.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), copies);
    ++counters.draws;
    // 36 indices and 10 copies count as 120 triangles.
    counters.triangles += count / 3 * copies;
}

} // namespace engine
