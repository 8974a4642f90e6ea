#pragma once

#include "engine/render/DrawList.h"

#include <optional>

namespace engine {

struct FrameCounters;

/// A mesh on the graphics card.
class MeshBuffers {
public:
    explicit MeshBuffers(FrameCounters& counters);
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    /// Does nothing while the mesh is unchanged.
    void Update(const Mesh& mesh);
    /// Draws the indices from `first` up to `end` once for each instance, with the program in use.
    void Draw(std::size_t first, std::size_t end, std::span<const Instance> instances);

private:
    FrameCounters& counters;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
    std::optional<std::uint32_t> version;
};

} // namespace engine
