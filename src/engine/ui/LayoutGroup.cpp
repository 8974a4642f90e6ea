/*
 * Sizes and places a widget's active children in a line or a grid. Each Arrange measures the
 * content, aligns that block inside the padding and hands every child its box through Place.
 * PreferredSize rests on the same ContentSize but moves nothing, so an outer group can ask for it
 * while measuring. Children are collected afresh each time, so no list can go stale.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/base/Scratch.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::PreferredSize() const {
    return ContentSize() + Vec2(padding.x + padding.z, padding.y + padding.w);
}

void LayoutGroup::Items(std::vector<RectTransform*>& items) const {
    for (Transform* child : GetTransform().Children())
        if (auto* item = dynamic_cast<RectTransform*>(child); item && item->GetObject().IsActiveSelf())
            items.push_back(item);
}

Rect LayoutGroup::Inner() const {
    // Heights count from the bottom, so the corner takes the bottom padding, `w`, and not the top
    // one.
    return {{padding.x, padding.w}, GetRect().Size() - Vec2(padding.x + padding.z, padding.y + padding.w)};
}

Vec2 LayoutGroup::Aligned(const Vec2& size) const {
    const Rect inner = Inner();
    // The alignment shares out the spare room: 40 units at a share of 0.5 put the block 20 in. A
    // block that is too large has negative room and overhangs.
    return inner.min + (inner.size - size) * AlignmentPoint(align);
}

void LayoutGroup::Place(RectTransform& item, const Rect& box) {
    // With both anchors at the parent's bottom left, the extra size is the whole size and the
    // position counts from that corner. Each setter runs only on a change, so a settled layout
    // writes nothing.
    if (item.AnchorMin() != Vec2(0) || item.AnchorMax() != Vec2(0))
        item.SetAnchors(Vec2(0), Vec2(0));
    if (item.ExtraSize() != box.size)
        item.SetExtraSize(box.size);
    if (const Vec2 position = box.min + box.size * item.Pivot(); item.AnchoredPosition() != position)
        item.SetAnchoredPosition(position);
}

void LineLayoutGroup::Describe(TypeBuilder<LineLayoutGroup>& type) {
    type.Extends<LayoutGroup>()
        .Field("spacing", &LineLayoutGroup::spacing)
        .Field("stretch", &LineLayoutGroup::stretch)
        .Field("fitChildren", &LineLayoutGroup::fitChildren);
}

Vec2 LineLayoutGroup::ItemSize(const RectTransform& item) const {
    Vec2 size = item.Size();
    if (fitChildren)
        size[axis] = engine::PreferredSize(item)[axis];
    if (stretch)
        size[1 - axis] = Inner().size[1 - axis];
    return size;
}

Vec2 LineLayoutGroup::ContentSize() const {
    Scratch<RectTransform*> items;
    Items(*items);
    Vec2 total(0);
    for (const RectTransform* item : *items) {
        const Vec2 size = ItemSize(*item);
        // Spacing goes before each child but the first: widths of 30 and 50 with a spacing of 10
        // make 90.
        total[axis] += size[axis] + (item == items->front() ? 0 : spacing);
        total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
    }
    return total;
}

void LineLayoutGroup::Arrange() {
    const Vec2 total = ContentSize();
    const Vec2 corner = Aligned(total);
    float used = 0;
    Scratch<RectTransform*> items;
    Items(*items);
    for (RectTransform* item : *items) {
        const Vec2 size = ItemSize(*item);
        Vec2 position = Aligned(size);
        // Across the line each child is aligned by itself; along it, this replaces the aligned
        // value. Downwards, the first child, 30 high in a total of 100, starts at 70.
        position[axis] = axis == 0 ? corner.x + used : corner.y + total.y - used - size.y;
        Place(*item, {position, size});
        used += size[axis] + spacing;
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Extends<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::Columns() const {
    constexpr float Slack = 0.01f; // An exact fit must survive rounding.
    // One spacing is added because the last column needs none after it: 320 units hold three cells
    // of 100 with gaps of 10. The minimum of 1 keeps later divisions valid.
    return columns > 0 ? columns
                       : std::max(FloorToInt((Inner().size.x + spacing.x + Slack) / (cellSize.x + spacing.x)), 1);
}

Vec2 GridLayoutGroup::ContentSize() const {
    Scratch<RectTransform*> items;
    Items(*items);
    const int count = static_cast<int>(items->size());
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = count == 0 ? 0 : (count - 1) / Columns() + 1;
    return glm::max(Vec2(Columns(), rows) * (cellSize + spacing) - spacing, Vec2(0));
}

void GridLayoutGroup::Arrange() {
    const Vec2 total = ContentSize();
    const Vec2 first = Aligned(total) + Vec2(0, total.y - cellSize.y);
    const int width = Columns();
    Scratch<RectTransform*> items;
    Items(*items);
    for (int index = 0; RectTransform * item : *items) {
        // Rows run downwards from the top left cell: with 3 columns, index 4 goes one cell right
        // and one down.
        Place(*item, {first + Vec2(index % width, -(index / width)) * (cellSize + spacing), cellSize});
        ++index;
    }
}

} // namespace engine
