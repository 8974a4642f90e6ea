#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

/// The transform of a widget: a rectangle anchored in its parent's. Its local position is that of its pivot. An
/// object has one when content gives it a `rect`.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// Fractions of the parent's rectangle.
    const Vec2& AnchorMin() const { return anchorMin; }
    const Vec2& AnchorMax() const { return anchorMax; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    /// A fraction of its own rectangle.
    const Vec2& Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    const Vec2& AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(const Vec2& position);
    /// Its size less the span of its anchors.
    const Vec2& ExtraSize() const { return extraSize; }
    void SetExtraSize(const Vec2& extra);

    const Vec2& Size() const { return size; }
    /// Sets the extra size that gives this size.
    void SetSize(const Vec2& newSize);
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, size}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    void SetLocalPosition(const Vec3& position) override;
    void OnFieldsChanged() override;

private:
    friend class TreeBuilder;

    void OnParentChanged() override { Arrange(); }
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Arrange();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 extraSize{0};
    Vec2 size{0};
    Rect arranged; ///< The rectangle that the children were last fitted into.
};

} // namespace engine
