#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Lets a drag move its child `content` up and down, also a drag that begins on a button. The content glides on after
/// a flick and springs back from the ends. Its object also wants a Mask, and an Image (a clear one will do) to be
/// touched by.
class ScrollView final : public Widget, public DragHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// y is 1 at the top and 0 at the bottom; x is always 0.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    /// How far the content's top is above the view's, and the most that it can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);

    Ref<RectTransform> content;
    bool dragging = false;
    float grabOffset = 0; ///< The offset less the pointer's height, when the drag began.
    float lastOffset = 0;
    float velocity = 0; ///< Canvas units a second.
};

} // namespace engine
