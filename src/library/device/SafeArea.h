#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace KestroLibrary {

/// Fits a rectangle into the part of the screen that no notch or rounded corner covers.
class SafeArea final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SafeArea>& type);

    /// Runs at the start; later changes of the screen are not followed.
    void ApplySafeArea();

private:
    void OnStart() override { ApplySafeArea(); }

    engine::Ref<engine::RectTransform> rect;
};

} // namespace KestroLibrary
