#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class Actor;

/// The number that floats up from a hit, and removes itself.
class DamageNumber final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DamageNumber>& type);

    /// `actor` is who took the hit.
    void SetDisplayNumber(int amount, const Actor* actor);

    engine::Ref<engine::Text> Number() const { return number; }
    const engine::Color& ColorPlayer() const { return colorPlayer; }
    const engine::Color& ColorEnemy() const { return colorEnemy; }

private:
    void OnStart() override;

    engine::Ref<engine::Text> number;
    engine::Color colorPlayer;
    engine::Color colorEnemy;
    float timeout = 0; ///< Seconds.
};
