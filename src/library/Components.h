#pragma once

#include "engine/scene/Component.h"

#include <stdexcept>

/// Searches on and below an object for components whose object has a tag. An empty tag throws std::invalid_argument.
namespace KestroLibrary::Components {

/// Nothing when there is no `T` at all; an empty list when none of them has the tag.
template <class T>
std::optional<std::vector<T*>> FindComponentsInChildrenWithTag(engine::SceneObject& parent, std::string_view tag,
                                                               bool includeInactive = false) {
    if (tag.empty())
        throw std::invalid_argument("tag");
    std::vector<T*> found = parent.GetAllInChildren<T>(includeInactive);
    if (found.empty())
        return std::nullopt;
    std::erase_if(found, [tag](const T* component) { return !component->GetObject().HasTag(tag); });
    return found;
}

/// The first, or null.
template <class T>
T* FindComponentInChildWithTag(engine::SceneObject& parent, std::string_view tag, bool includeInactive = false) {
    const auto found = FindComponentsInChildrenWithTag<T>(parent, tag, includeInactive);
    return found && !found->empty() ? found->front() : nullptr;
}

} // namespace KestroLibrary::Components
