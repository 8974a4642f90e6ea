#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

} // namespace engine
