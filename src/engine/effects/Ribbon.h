#pragma once

#include "engine/effects/Variation.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a band through points in the world, turned to the camera. Its material's sprite runs along it from left
/// to right.
class Ribbon : public Renderer {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

protected:
    struct Joint {
        Vec3 position{0};
        float along = 0; ///< 0 to 1: where the width and the colour are read.
    };

private:
    virtual std::vector<Joint> Joints() const = 0;

    Ramp<float> width{{0.2f}};
    Ramp<Color> colors{{Color{}}};
};

} // namespace engine
