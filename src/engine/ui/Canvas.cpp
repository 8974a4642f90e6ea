/*
 * Fits root canvases to the screen and converts between screen pixels and world positions. Mode,
 * camera and scale factor are taken from the root, so nested canvases agree with it. The free
 * functions at the end build screen boxes and hit tests on those conversions.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Enabled.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
constexpr float DistanceFromCamera = 10; ///< In the mode Camera.
} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    // Before the components that read the sizes of widgets when they are created.
    constexpr int Early = -10000;
    type.Order(Early)
        .Field("mode", &Canvas::mode)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("onTop", &Canvas::onTop);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = Enabled<Canvas>::All();
    // The serial number settles equal sort orders, so that the order does not change from call to
    // call.
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->Serial()); });
    return canvases;
}

Camera* Canvas::GetCamera() const {
    return Mode() == CanvasMode::Overlay ? nullptr : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Current().Size()) : 1;
}

// The search begins at the parent, so a canvas cannot find itself and the recursion ends at the
// topmost one.
const Canvas& Canvas::Root() const {
    const SceneObject* parent = GetObject().Parent();
    const Canvas* above = parent ? parent->GetInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
    const Camera* eye = GetCamera();
    return eye ? eye->WorldToScreen(point) : point;
}

Vec3 Canvas::ScreenToWorld(const Vec2& point) const {
    const Camera* eye = GetCamera();
    if (!eye)
        return {point, 0};
    const Ray ray = eye->ScreenPointToRay(point);
    const Vec3 normal = GetTransform().Forward();
    const float approach = glm::dot(ray.direction, normal);
    // The distance along the ray to the canvas's plane: a plane 10 ahead along its normal, met
    // with an approach of 0.5, lies 20 along the ray. A ray parallel to the plane never meets it,
    // and distance 0 avoids the division.
    return ray.At(approach == 0 ? 0 : glm::dot(GetTransform().Position() - ray.origin, normal) / approach);
}

void Canvas::FitToScreen() {
    // A canvas in the world keeps its own pose, and a nested one is laid out by its parents.
    if (mode == CanvasMode::World || &Root() != this)
        return;
    auto& rect = Require<RectTransform>();
    const Vec2 screen = Screen::Current().Size();
    const Vec2 size = screen / ScaleFactor();
    if (rect.Size() != size)
        rect.SetSize(size);

    // For an overlay, world units are pixels: a centred pivot on a screen of 1080 by 2400 lands at
    // 540, 1200.
    Vec3 position(screen * rect.Pivot(), 0);
    Quat rotation = NoRotation;
    // This is a world scale; the parent's is divided out before it is written as a local one.
    float scale = ScaleFactor();
    if (const Camera* eye = GetCamera()) {
        position = eye->ViewportToWorld({rect.Pivot(), DistanceFromCamera});
        rotation = eye->GetTransform().Rotation();
        // Makes the canvas as high as the view at that distance: a view 12 high and a canvas of
        // 2400 units give 0.005.
        scale = eye->ViewSizeAt(DistanceFromCamera).y / size.y;
    }
    // Writing a pose makes every widget below work out its own again.
    const Vec3 localScale = Vec3(scale) / (rect.Parent() ? rect.Parent()->WorldScale() : Vec3(1));
    if (rect.LocalScale() != localScale)
        rect.SetLocalScale(localScale);
    if (rect.Rotation() != rotation)
        rect.SetRotation(rotation);
    if (rect.Position() != position)
        rect.SetPosition(position);
}

void Canvas::OnValidate() {
    // FitToScreen requires the rectangle, so its absence is reported here first.
    if (!Get<RectTransform>())
        throw std::invalid_argument("a canvas's object needs a `rect`");
}

void Canvas::OnEnable() {
    Enabled<Canvas>::Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Enabled<Canvas>::Remove(*this);
}

Rect ScreenRect(const RectTransform& widget) {
    const Canvas* canvas = widget.GetInParents<Canvas>();
    if (!canvas)
        return {};
    // Starts inside out, so that the first corner replaces both. All the corners count, since a
    // turned widget's extremes may be any of them.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec3& corner : widget.WorldCorners()) {
        const Vec2 point = canvas->WorldToScreen(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Vec2 ScreenToLocal(const RectTransform& widget, const Vec2& point) {
    const Canvas* canvas = widget.GetInParents<Canvas>();
    // On no canvas, the point is taken as a world position at depth 0.
    return widget.InverseTransformPoint(canvas ? canvas->ScreenToWorld(point) : Vec3(point, 0));
}

bool ContainsScreenPoint(const RectTransform& widget, const Vec2& point) {
    const Vec3& scale = widget.WorldScale();
    // A widget flattened to zero scale has no inverse transform, so it is ruled out before the
    // conversion.
    return scale.x != 0 && scale.y != 0 && widget.LocalRect().Contains(ScreenToLocal(widget, point));
}

} // namespace engine
