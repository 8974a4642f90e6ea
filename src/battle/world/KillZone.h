#pragma once

#include "engine/scene/Component.h"

/// Removes the enemies and props that fall into it. It leaves the hero alone.
class KillZone final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KillZone>& /*type*/) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
