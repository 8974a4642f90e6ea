#pragma once

#include "engine/scene/SceneObject.h"

#include <ranges>

namespace KestroLibrary::SceneObjectExt {

/// Inactive descendants too.
inline void SetLayerRecursively(engine::SceneObject& go, int layerNumber) {
    for (engine::SceneObject* object : go.Subtree())
        object->SetLayer(layerNumber);
}

/// A lazy view of each object's first `T`, null where it has none.
template <class T, std::ranges::viewable_range Objects>
auto GetComponents(Objects&& gos) {
    return std::forward<Objects>(gos) | std::views::transform([](const auto& go) { return go->template Get<T>(); });
}

template <class T>
T& GetOrAddComponent(engine::SceneObject& gameObject) {
    T* existing = gameObject.Get<T>();
    return existing ? *existing : gameObject.AddComponent<T>();
}

} // namespace KestroLibrary::SceneObjectExt
