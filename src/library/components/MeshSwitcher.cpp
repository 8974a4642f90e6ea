/*
 * Picks a random model for the mesh renderer at the start, then may add a random turn.
 */
#include "library/components/MeshSwitcher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "library/Collections.h"

using namespace engine;

namespace KestroLibrary {

void MeshSwitcher::Describe(TypeBuilder<MeshSwitcher>& type) {
    type.Field("useRandomRot", &MeshSwitcher::useRandomRot)
        .Field("meshes", &MeshSwitcher::meshes)
        .Field("randomRotations", &MeshSwitcher::randomRotations);
}

void MeshSwitcher::OnStart() {
    Require<MeshRenderer>().SetMesh(Collections::RandomItem(meshes));
    // The turn is drawn separately from the model and is added to the object's present rotation,
    // about its own axes.
    if (useRandomRot)
        GetTransform().Rotate(Collections::RandomItem(randomRotations), Space::Self);
}

} // namespace KestroLibrary
