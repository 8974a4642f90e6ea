#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scene.h"

/// Invokes an event each time it is enabled, and lets events create an effect.
class VFXSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VFXSpawner>& type) {
        type.Field("vfxPrefab", &VFXSpawner::vfxPrefab)
            .Field("OnObjectEnable", &VFXSpawner::OnObjectEnable)
            .Operation("SpawnVFX", &VFXSpawner::SpawnVFX);
    }

    void SpawnVFX(const engine::Transform& position) {
        engine::Instantiate(*vfxPrefab, position.Position(), position.Rotation());
    }

private:
    void OnEnable() override { OnObjectEnable.Invoke(); }

    engine::Ref<engine::SceneObject> vfxPrefab;
    engine::BoundEvent OnObjectEnable;
};
