#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

class Actor;
class EnemyData;

/// Follows an actor across the screen and shows its health.
class HealthBar final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HealthBar>& type);

    /// `eData` is null for the hero.
    void SetOwner(Actor& actor, const EnemyData* eData);
    /// Moves the fill to `percent`, from 0 to 1, over a moment.
    void HandleHealthChange(float percent);
    engine::Routine ChangeToPercent(float percent) const;
    /// Smoother than the placement in each physics step, which is all that a bar does by itself.
    engine::Routine FollowEveryFrame();
    /// In canvas units, from the canvas's centre.
    engine::Vec3 WorldToScreenPos(const engine::RectTransform& on, const engine::Vec3& worldPoint) const;

    engine::Ref<engine::Camera> Cam() const { return cam; }
    void SetCam(engine::Ref<engine::Camera> camera) { cam = camera; }
    engine::Ref<engine::RectTransform> GetCanvas() const { return canvas; }
    void SetCanvas(engine::Ref<engine::RectTransform> value) { canvas = value; }

private:
    void OnPhysicsStep() override { Follow(); }
    void Follow();

    engine::Ref<engine::Image> foregroundImg;
    float updateSpeedInSecs = 0.5f;
    float positionOffset = 0; ///< World units above the owner. An enemy's comes from its record.

    engine::Ref<Actor> actorOwner;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RectTransform> canvas;
    bool activeFollow = false;
};
