#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Camera;
}

/// While the current NavigationIndicator is out of view, keeps a pointer to it at the edge of the screen.
class NavigationHud final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NavigationHud>& type);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> pointer; ///< Drawn pointing up.
    engine::Vec2 margin{0};                     ///< Canvas units between the pointer and the screen's edges.
};
