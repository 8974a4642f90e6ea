#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Shows the particle system of its object among the widgets, in tree order, with its material's sprite.
class ParticleGraphic final : public Graphic {
public:
    static void Describe(TypeBuilder<ParticleGraphic>& type);

    void Paint(Brush& brush) const override;

private:
    void OnValidate() override;
};

} // namespace engine
