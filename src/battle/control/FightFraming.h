#pragma once

#include "engine/scene/Component.h"

class CameraManager;

/// For the child of a hero that the camera follows. Moves to the middle of the hero and the enemies who can hurt it,
/// and backs away along the line of sight when they would not fit side by side.
class FightFraming final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FightFraming>& type);

private:
    void OnFrame() override;

    /// From the hero to where this object belongs.
    engine::Vec3 WantedShift(const engine::Vec3& hero, const CameraManager& camera) const;

    float reach = 24;         ///< Enemies farther from the hero are left out.
    float distance = 27;      ///< From this object to the camera, before the camera's own offset.
    float northShare = 0.45f; ///< Of the way to the middle. The screen is tall, and a thumb covers its foot.
    float margin = 1.5f;      ///< Kept between a figure's middle and the side of the screen.
    float mostPullBack = 16;  ///< Beyond it figures get too small to read.
    float stiffness = 6;

    engine::Vec3 shift{0};
};
