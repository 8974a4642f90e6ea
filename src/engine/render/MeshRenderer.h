#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws one mesh at its object's pose.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The one that code has set, or else the authored model, or null.
    Mesh* GetMesh() const { return mesh ? mesh.Get() : model.Get(); }
    void SetMesh(Ref<Mesh> newMesh) { mesh = newMesh; }
    /// An empty mesh that it owns and draws from now on, for code to fill. Later calls give the same one.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Ref<Model> model;
    Ref<Mesh> mesh;
    std::unique_ptr<Mesh> ownMesh;
};

} // namespace engine
