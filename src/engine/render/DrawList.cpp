/*
 * Gathers one view's draw items, with bones and triangle corners in shared arrays that the items
 * index by first and count. Meshes and materials are kept as pointers, so they must outlive the
 * list.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Instance& instance) {
    meshes.push_back({&mesh, &material, instance});
}

void DrawList::AddSkinnedMesh(const Mesh& mesh, const Material& material, const Instance& instance,
                              std::span<const Mat4> pose) {
    // The item must be pushed before the bones are added: with 10 bones stored, a pose of 4 gets
    // firstBone 10.
    meshes.push_back({&mesh, &material, instance, bones.size(), pose.size()});
    bones.insert(bones.end(), pose.begin(), pose.end());
}

void DrawList::AddTriangles(const Material& material, std::span<const FlatVertex> triangles) {
    if (triangles.empty())
        return;
    triangleItems.push_back({&material, corners.size(), triangles.size()});
    corners.insert(corners.end(), triangles.begin(), triangles.end());
}

void DrawList::AddShadow(const Vec3& center, float radius, float strength) {
    static const Vec2 Square[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    // The tested box has no height, as the disc lies flat.
    if (!view.Sees({center, {radius, 0, radius}}))
        return;
    for (const Vec2& corner : Square)
        shadowCorners.push_back(
            {center + Vec3(corner.x, 0, corner.y) * radius, {0.08f, 0.07f, 0.22f, strength}, corner});
}

} // namespace engine
