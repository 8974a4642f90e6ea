#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or disarms all the widgets on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);
    /// False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// Without it, touches pass through the widgets.
    bool TakesTouches() const { return takesTouches; }

private:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
};

} // namespace engine
