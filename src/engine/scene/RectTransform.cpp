/*
 * Keeps a rectangle's size and local position in step with its parent's rectangle. The setters
 * store one input and call Arrange, which derives both and tells the children only when the
 * rectangle itself has changed. A local position set from outside is turned back into an anchored
 * position.
 */
#include "engine/scene/RectTransform.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Extends<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("extraSize", &RectTransform::extraSize);
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    anchorMin = min;
    anchorMax = max;
    Arrange();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    anchoredPosition = position;
    Arrange();
}

void RectTransform::SetExtraSize(const Vec2& extra) {
    extraSize = extra;
    Arrange();
}

void RectTransform::SetSize(const Vec2& newSize) {
    // Arrange's size formula solved for the extra: in a parent 200 wide with anchors 0 and 1, a
    // width of 150 takes an extra of -50.
    SetExtraSize(newSize - ParentRect().size * (anchorMax - anchorMin));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().min, max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(const Vec3& position) {
    // Without this the next Arrange would move the pivot back.
    anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::OnFieldsChanged() {
    // Arrange invalidates only if the position differs, which would miss a new rotation or scale.
    Invalidate();
    Arrange();
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = Parent() ? detail::As<RectTransform>(*Parent()) : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentRect();
    return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Arrange() {
    size = ParentRect().size * (anchorMax - anchorMin) + extraSize;
    // The base version, as the override would derive anchoredPosition anew. Depth is no part of
    // the layout, so z stays.
    Transform::SetLocalPosition(Vec3(AnchorPoint() + anchoredPosition, localPosition.z));
    if (arranged == LocalRect())
        return;
    arranged = LocalRect();
    for (Transform* child : Children())
        TellParentChanged(*child);
}

} // namespace engine
