/*
 * Binds a model's bone names to scene objects, then poses the model by them. OnValidate fills two
 * lists that run side by side, bones and pivots, and PoseOf joins them into one matrix for each
 * bone, which WorldBounds and Submit use.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float FullWeight = 100;
constexpr float LimbReach = 0.25f; ///< How far a pose may reach out of the model's box, as a part of its diagonal.

void CheckBlendShape(int index) {
    if (index != 0)
        throw std::out_of_range(fmt::format("There is no blend shape {}", index));
}

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Extends<Renderer>()
        .Required("model", &SkinnedMeshRenderer::model)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("blendShapeWeight", &SkinnedMeshRenderer::blendShapeWeight)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("pivots", &SkinnedMeshRenderer::pivots);
}

void SkinnedMeshRenderer::OnValidate() {
    Transform& root = RootBone();
    const Transform* origin =
        GetTransform().IsBelow(root) || root.IsBelow(GetTransform()) ? &GetTransform() : root.Parent();
    bones.clear();
    pivots.clear();
    for (const std::string& name : model->BoneNames()) {
        SceneObject* bone = root.ObjectName() == name ? &root.GetObject() : root.GetObject().Find(name);
        if (!bone)
            throw std::invalid_argument(fmt::format("{} has no bone named '{}'", root.ObjectName(), name));
        Vec3 pivot(0);
        // Sums the local positions from the bone upwards and stops at the first joint that the
        // origin is below. A bone at (0, 1, 0) under a joint at (0, 2, 0) rests at (0, 3, 0).
        // Turns and scales are left out, as the rest pose has none.
        for (const Transform* joint = &bone->GetTransform(); joint && !origin->IsBelow(*joint); joint = joint->Parent())
            pivot += joint->LocalPosition();
        bones.push_back(bone->GetTransform());
        pivots.push_back(pivot);
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    CheckBlendShape(index);
    blendShapeWeight = weight;
}

Mat4 SkinnedMeshRenderer::PoseOf(std::size_t bone) const {
    // Parts without a bone follow the renderer itself.
    if (bone >= bones.size() || bone >= pivots.size() || !bones[bone])
        return GetTransform().LocalToWorld();
    // The pivot is taken off first: with a pivot of (0, 3, 0), a vertex at (0, 3.5, 0) lies at (0,
    // 0.5, 0) from the bone.
    return glm::translate(bones[bone]->LocalToWorld(), -pivots[bone]);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds local = model->LocalBounds();
    // Extents of (3, 4, 0) have a length of 5 and a diagonal of 10, so each axis gains 2.5.
    local.extents += 2 * glm::length(local.extents) * LimbReach;
    Bounds bounds = local.Transformed(GetTransform().LocalToWorld());
    // The first bone may carry the body away from the renderer, so the box covers both places.
    bounds.Enclose(local.Transformed(PoseOf(0)));
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    // Entry 0 is the renderer and entry n the nth bone, the numbering that MeshVertex::bone uses.
    std::vector pose{GetTransform().LocalToWorld()};
    for (std::size_t bone = 0; bone < model->BoneNames().size(); ++bone)
        pose.push_back(PoseOf(bone));
    Instance instance = InstanceAt(pose.front());
    instance.swell = blendShapeWeight / FullWeight;
    list.AddSkinnedMesh(*model, SharedMaterial(), instance, pose);
}

} // namespace engine
