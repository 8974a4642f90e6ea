#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class Camera;
} // namespace engine

namespace KestroLibrary {

/// Keeps `target` turned towards the main camera.
class FaceCamera final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FaceCamera>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vec3 initialRotation{-28, 141, 0}; ///< Of its own object, in the world.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> playerCamera;
};

} // namespace KestroLibrary
