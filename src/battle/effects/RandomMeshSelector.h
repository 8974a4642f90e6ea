#pragma once

#include "engine/render/MeshRenderer.h"
#include "library/Collections.h"

/// Gives a renderer one of several models, anew each time it is enabled.
class RandomMeshSelector final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RandomMeshSelector>& type) {
        type.Required("meshes", &RandomMeshSelector::meshes)
            .Required("meshFilter", &RandomMeshSelector::meshFilter)
            .Operation("Randomize", &RandomMeshSelector::Randomize);
    }

    void Randomize() { meshFilter->SetMesh(KestroLibrary::Collections::RandomItem(meshes)); }

private:
    void OnEnable() override { Randomize(); }

    std::vector<engine::Ref<engine::Model>> meshes;
    engine::Ref<engine::MeshRenderer> meshFilter;
};
