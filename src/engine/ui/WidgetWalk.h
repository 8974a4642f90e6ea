#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetEffect.h"

#include <functional>

namespace engine {

class Graphic;

/// What the groups, masks and effects on and above a graphic make of it.
struct WidgetState {
    Mat4 effects{1}; ///< Applied after its transform, for drawing only.
    float alpha = 1;
    float grey = 0;
    std::optional<Rect> clip; ///< Screen pixels.
    bool takesTouches = true;
};

/// Visits the enabled graphics of a canvas in the order they are drawn, leaving out the canvases below it.
void WalkGraphics(const Canvas& canvas, const std::function<void(Graphic&, const WidgetState&)>& visit);

} // namespace engine
