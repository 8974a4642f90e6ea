#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Scales its canvas so that the reference resolution always fits whole; the canvas grows along the other axis.
/// Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    void SetReferenceResolution(const Vec2& resolution);
    float ScaleFor(const Vec2& screenSize) const;

private:
    Vec2 referenceResolution{1080, 1920};
};

} // namespace engine
