/*
 * Picks the mesh to draw and submits it at the object's pose; without one nothing is submitted.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Extends<Renderer>().Field("model", &MeshRenderer::model);
}

Mesh& MeshRenderer::OwnMesh() {
    if (!ownMesh)
        ownMesh = std::make_unique<Mesh>();
    // Set at each call, not only the first, so its own mesh is drawn again after SetMesh chose
    // another.
    mesh = *ownMesh;
    return *ownMesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* shown = GetMesh();
    return (shown ? shown->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (const Mesh* shown = GetMesh())
        list.AddMesh(*shown, SharedMaterial(), InstanceAt(GetTransform().LocalToWorld()));
}

} // namespace engine
