#pragma once

#include "engine/base/Pooled.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws a model whose parts follow bones: the objects of their names at or below the root bone. The model shows the
/// skeleton at rest, which is each bone at its authored position, neither turned nor scaled.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Its own transform unless content names another.
    Transform& RootBone() const { return rootBone ? *rootBone : GetTransform(); }
    void SetRootBone(Ref<Transform> bone) { rootBone = bone; }
    /// One for each of the model's bone names.
    const PooledVector<Ref<Transform>>& Bones() const { return bones; }
    void SetBones(PooledVector<Ref<Transform>> newBones) { bones = std::move(newBones); }

    /// There is one blend shape, number 0; another index throws. At 100 each part has grown by its `swell`.
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// Finds the bones and notes where they rest. Copies take both over.
    void OnValidate() override;
    /// Takes the model into the world, for the parts that follow the bone of this index.
    Mat4 PoseOf(std::size_t bone) const;

    Ref<Model> model;
    Ref<Transform> rootBone;
    float blendShapeWeight = 0;
    // From the pools, as a copy is made with each enemy.
    PooledVector<Ref<Transform>> bones;
    PooledVector<Vec3> pivots; ///< Where each bone rests in the model.
};

} // namespace engine
