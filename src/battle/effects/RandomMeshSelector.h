#pragma once

#include "engine/content/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

/// Gives a renderer one of several models, anew each time it is enabled: those of `meshes`, or else the renderer's own
/// model and its `variants`, each a look laid over that model as a model's part is (`turn`, `scale`, `shade` ...). So
/// whatever extends a prop and gives it another model gets that model's looks. A `collider` is stretched as each look
/// is to the renderer's own model, so that what blocks a shot is what is seen.
class RandomMeshSelector final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RandomMeshSelector>& type);

    void Randomize();

private:
    /// The collider as authored, around the model as authored.
    struct Fit {
        engine::Vec3 size, center;
        engine::Bounds look;
    };

    void OnValidate() override;
    void OnEnable() override { Randomize(); }
    void FitCollider(const engine::Mesh& chosen);

    std::vector<engine::Ref<engine::Model>> meshes;
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Node variants;
    engine::Ref<engine::BoxCollider> collider;

    std::optional<Fit> authored;
};
