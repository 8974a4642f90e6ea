#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Camera;

/// Keeps its pivot on the middle of another widget, on whatever canvas, or on an object of the world: a hint's hand
/// stays on its control at every window size.
class WidgetFollower final : public Widget {
public:
    static void Describe(TypeBuilder<WidgetFollower>& type);
    /// For the engine, after the layouts.
    static void FollowAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    Ref<Transform> target;
    Ref<Camera> camera; ///< Sees a target that is no widget; the main camera unless given.
    Vec2 offset{0};     ///< Canvas units.
};

} // namespace engine
