#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <span>

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
    Vec2 uv{0};
    float glow = 0;    ///< 1 ignores light and shade.
    float gloss = 0;   ///< Strength of the highlight.
    float rim = 0;     ///< Strength of the rim light.
    float outline = 0; ///< Above 0 the vertex is of the outline's shell, and this multiplies its width.
    Vec3 swell{0};     ///< Its move when the blend shape's weight is 100.
    float bone = 0;    ///< 0 follows the renderer, n the nth of the mesh's bones.
};

/// Triangles whose corners run clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    /// The solid triangles, then the outline's shell, then the see-through triangles.
    std::vector<std::uint32_t> indices;
    std::size_t solidEnd = 0;
    std::size_t outlineEnd = 0;
    Bounds bounds;
};

/// A shape to draw. One built at run time belongs to whoever made it.
class Mesh : public Asset {
public:
    void Clear() { SetData({}); }
    /// `colors` and `uvs` are empty or have one entry for each position.
    void SetTriangles(std::span<const Vec3> positions, std::span<const Color> colors, std::span<const Vec2> uvs,
                      std::span<const int> indices);

    virtual const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return Data().bounds; }
    /// Changes with its triangles.
    std::uint32_t Version() const { return version; }

private:
    void SetData(MeshData newData);

    MeshData data;
    std::uint32_t version = 0;
};

} // namespace engine
