/*
 * Scrolls content vertically by drag, glide and spring. The drag handlers set the offset from the
 * pointer, while OnLateFrame measures the speed during a drag and moves the content by it
 * afterwards. The offset is not stored but read from the rectangles: 0 shows the top and Range()
 * the bottom.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {
/// The share of a drag that still moves the content beyond an end.
constexpr float Stretch = 0.35f;
// Rates of decay, per second.
constexpr float GlideDrag = 3;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
// Below these, in canvas units, the content comes to rest.
constexpr float RestSpeed = 10;
constexpr float RestDistance = 0.5f;
} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Required("content", &ScrollView::content);
}

Vec2 ScrollView::NormalizedPosition() const {
    return {0, Range() > 0 ? 1 - Offset() / Range() : 1};
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
    // Range depends on the content's size, which must be up to date first.
    RebuildLayout(GetObject());
    velocity = 0;
    SetOffset((1 - Clamp01(position.y)) * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    lastOffset = Offset();
    // Uses the press position, so the movement before the drag began is not lost.
    grabOffset = lastOffset - ScreenToLocal(GetRect(), event.pressPosition).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = grabOffset + ScreenToLocal(GetRect(), event.position).y;
    // With a range of 200, a wanted offset of 300 becomes 235.
    SetOffset(Lerp(glm::clamp(wanted, 0.0f, Range()), wanted, Stretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    const float offset = Offset();
    if (dragging) {
        if (seconds > 0)
            velocity = Lerp(velocity, (offset - lastOffset) / seconds, VelocitySmoothing * seconds);
        lastOffset = offset;
        return;
    }
    const float allowed = glm::clamp(offset, 0.0f, Range());
    const float excess = offset - allowed;
    // Beyond an end the speed decays at 28 a second in place of 3, so the spring soon wins.
    velocity *= std::exp(-(excess == 0 ? GlideDrag : 2 * SpringRate) * seconds);
    if (std::abs(velocity) < RestSpeed)
        velocity = 0;
    const float remaining = std::abs(excess) > RestDistance ? excess * std::exp(-SpringRate * seconds) : 0;
    // Content at rest within its range is not written to.
    if (velocity != 0 || excess != 0)
        SetOffset(allowed + remaining + velocity * seconds);
}

float ScrollView::Offset() const {
    return content->LocalPosition().y + content->LocalRect().Max().y - GetRect().LocalRect().Max().y;
}

float ScrollView::Range() const {
    return std::max(content->Size().y - GetRect().Size().y, 0.0f);
}

void ScrollView::SetOffset(float offset) {
    // Moving by the difference works whatever the content's anchors and pivot are.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, offset - Offset()));
}

} // namespace engine
