#pragma once

#include "engine/scene/Component.h"

/// Bobs its object up and down.
class Wiggle final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Wiggle>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float amplitude = 0;
    float frequency = 0; ///< Bobs a second.
    bool isRandomOffset = false;
    float staticOffset = 0;       ///< Of the phase, in radians.
    engine::Vec2 randomOffset{0}; ///< The range to draw that from.

    float initY = 0;
    float elapsed = 0;
    float sinY = 0; ///< Above `initY`.
    float offset = 0;
};
