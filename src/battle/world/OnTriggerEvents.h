#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

/// A volume that invokes events when the hero enters and leaves, with operations for such events to call.
class OnTriggerEvents final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OnTriggerEvents>& type);

    void TogglePlayerControl(bool state);
    void ParentPlayerToSceneObject(engine::SceneObject& parent);
    void ParentPlayerToScene();
    /// From 1, light, to 3, heavy, with a rumble to match.
    void CameraShake(int force);
    void SetCameraZOffset(float offset);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::BoundEvent OnTriggerEnterEvent;
    engine::BoundEvent OnTriggerExitEvent;
};
