/*
 * Registers the group's fields and decides whether an object may be interacted with.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesTouches", &CanvasGroup::takesTouches);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    // Starts at the object itself. One enabled group that forbids it is enough; no group further
    // in can lift that.
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

} // namespace engine
