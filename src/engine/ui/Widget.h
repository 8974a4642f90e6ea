#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {

/// A component whose object has a `rect`.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return static_cast<RectTransform&>(GetTransform()); }

protected:
    void OnValidate() override;
};

/// The rectangle of an object or of a component's object; throws when it has none.
inline RectTransform& RectOf(const SceneObject& object) {
    return object.Require<RectTransform>();
}
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetObject());
}

} // namespace engine
