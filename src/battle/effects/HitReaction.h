#pragma once

#include "engine/base/Pooled.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

/// At each hit, flashes the model of the actor on its object white and sets its animator's trigger "Hit".
class HitReaction final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HitReaction>& type);

private:
    void OnStart() override;

    void Paint(float amount) const;

    float seconds = 0.12f;
    float strength = 0.8f; ///< 1 is all white.

    engine::PooledVector<engine::Ref<engine::Renderer>> renderers;
    engine::RoutineHandle fading;
};
