#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Places its active children inside its rectangle.
class LayoutGroup : public LayoutController {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// The size that holds the children and the padding.
    Vec2 PreferredSize() const;

protected:
    virtual Vec2 ContentSize() const = 0;
    /// Adds the children that it places to `items`.
    void Items(std::vector<RectTransform*>& items) const;
    /// Its rectangle less the padding, from its own bottom left corner.
    Rect Inner() const;
    /// Where the alignment puts the bottom left corner of a block of this size.
    Vec2 Aligned(const Vec2& size) const;
    static void Place(RectTransform& item, const Rect& box);

private:
    Vec4 padding{0}; ///< Left, top, right, bottom.
    Alignment align = Alignment::Center;
};

/// Children in a line.
class LineLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayoutGroup>& type);
    void Arrange() override;

protected:
    explicit LineLayoutGroup(int axis) : axis(axis) {}

private:
    Vec2 ContentSize() const override;
    Vec2 ItemSize(const RectTransform& item) const;

    int axis; ///< 0 runs to the right, 1 downwards.
    float spacing = 0;
    bool stretch = false;     ///< Children fill it across the line.
    bool fitChildren = false; ///< Along the line, children get their preferred size: a text that of its letters.
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Extends<LineLayoutGroup>(); }
};

class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Extends<LineLayoutGroup>(); }
};

/// Children in equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);
    void Arrange() override;

private:
    Vec2 ContentSize() const override;
    int Columns() const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0; ///< 0: as many as fit.
};

} // namespace engine
