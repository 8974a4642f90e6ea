#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A change to how a widget and all below it are drawn, about its pivot. Transforms and touches are not affected, so
/// it never fights with a layout, a tween or a clip.
struct WidgetLook {
    Vec2 offset{0};
    Vec2 scale{1};
    float degrees = 0;
    float alpha = 1;
    float grey = 0; ///< 1 drains all colour.
};

/// A component that derives from this is asked whenever its object is drawn.
class WidgetEffect {
public:
    virtual void Apply(WidgetLook& look) const = 0;

protected:
    ~WidgetEffect() = default;
};

} // namespace engine
