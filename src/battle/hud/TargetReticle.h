#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Image;
}

/// Marks the enemy that the hero is after.
class TargetReticle final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TargetReticle>& type);

    /// Null hides the mark.
    void SetTarget(engine::Transform* newTarget);
    bool HasTarget() const { return static_cast<bool>(target); }

private:
    void OnLateFrame() override;

    engine::Ref<engine::Image> reticleImg;
    engine::Ref<engine::RectTransform> canvas;

    engine::Ref<engine::Transform> target;
};
