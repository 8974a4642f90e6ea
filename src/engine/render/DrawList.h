#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"

#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;

/// A corner of a loose triangle, in the world.
struct FlatVertex {
    Vec3 position{0};
    Color color;
    Vec2 uv{0}; ///< (0, 0) is the texture's bottom left.
};

/// What may differ between copies of a mesh that are drawn together.
struct Instance {
    Mat4 localToWorld{1};
    Color tint;
    float flash = 0;
    float glow = 0;
    float dissolve = 0;
    float swell = 0; ///< The blend shape's weight over 100.
};

/// What the renderers hand in for one view. Equal meshes of one material become one draw.
class DrawList {
public:
    struct MeshItem {
        const Mesh* mesh;
        const Material* material;
        Instance instance;
        std::size_t firstBone = 0, boneCount = 0;
    };
    struct TriangleItem {
        const Material* material;
        std::size_t first, count;
    };

    explicit DrawList(const View& view) : view(view) {}

    const View& GetView() const { return view; }

    void AddMesh(const Mesh& mesh, const Material& material, const Instance& instance);
    /// `pose` takes the mesh into the world for each bone; the first is for the vertices that have none.
    void AddSkinnedMesh(const Mesh& mesh, const Material& material, const Instance& instance,
                        std::span<const Mat4> pose);
    /// Three corners for each. They are unlit, blended and seen from both sides.
    void AddTriangles(const Material& material, std::span<const FlatVertex> triangles);
    /// A soft dark disc that lies flat.
    void AddShadow(const Vec3& center, float radius, float strength);

    const std::vector<MeshItem>& Meshes() const { return meshes; }
    const std::vector<Mat4>& Bones() const { return bones; }
    const std::vector<TriangleItem>& Triangles() const { return triangleItems; }
    const std::vector<FlatVertex>& Corners() const { return corners; }
    const std::vector<FlatVertex>& ShadowCorners() const { return shadowCorners; }

private:
    View view;
    std::vector<MeshItem> meshes;
    std::vector<Mat4> bones;
    std::vector<TriangleItem> triangleItems;
    std::vector<FlatVertex> corners;
    std::vector<FlatVertex> shadowCorners;
};

} // namespace engine
