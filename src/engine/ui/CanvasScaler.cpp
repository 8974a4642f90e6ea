/*
 * Derives a canvas's scale from a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

void CanvasScaler::SetReferenceResolution(const Vec2& resolution) {
    referenceResolution = resolution;
    if (Canvas* canvas = Get<Canvas>())
        canvas->FitToScreen();
}

float CanvasScaler::ScaleFor(const Vec2& screenSize) const {
    // Raising both to 1 avoids division by zero. A 540 by 1200 screen gives 0.5 and 0.625 with the
    // default reference, so 0.5.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

} // namespace engine
