#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that sets rectangles: its own or its children's. Enabled ones do so near the end of every frame.
class LayoutController : public Widget {
public:
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Arranges the active widgets on and below `root` now, for code that needs their sizes before the frame ends.
void RebuildLayout(SceneObject& root);
/// For the engine: arranges all of them.
void RebuildAllLayouts();

/// What the layout group or the text on a widget asks for; else its present size.
Vec2 PreferredSize(const RectTransform& widget);

} // namespace engine
