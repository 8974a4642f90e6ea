/*
 * Walks a canvas's widgets and tells a visitor how each graphic is to be drawn. The state is first
 * gathered from the root down to the canvas's parent, then carried down through the children.
 * Enter adds what one object's effects, groups and masks contribute, and ApplyLook folds the
 * movement into a matrix.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

using Visit = std::function<void(Graphic&, const WidgetState&)>;

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet get a size of 0, not a negative one: 0 to 10 and 20 to 30 give
    // 20 with size 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

void ApplyLook(const WidgetLook& look, const Transform& transform, WidgetState& state) {
    state.alpha *= look.alpha;
    // Alpha multiplies down the tree, but grey takes the strongest, so nested greys do not add up.
    state.grey = std::max(state.grey, look.grey);
    if (look.offset == Vec2(0) && look.scale == Vec2(1) && look.degrees == 0)
        return;
    // Widgets are flat, and some have no depth scale, which could not be inverted.
    Mat4 toWorld = transform.LocalToWorld();
    // Replaces the depth axis with the forward direction. A matrix that is still singular, as with
    // a width scale of 0, leaves `effects` alone.
    toWorld[2] = Vec4(transform.Forward(), 0);
    if (glm::determinant(toWorld) == 0)
        return;
    const Mat4 change = Compose(Vec3(look.offset, 0), AngleAxis(look.degrees, WorldForward), Vec3(look.scale, 1));
    // Read from the right: into the object's own space, change there about its origin, back to the
    // world, then the effects from above.
    state.effects = state.effects * toWorld * change * glm::inverse(toWorld);
}

void Enter(const SceneObject& object, WidgetState& state) {
    WidgetLook look;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (const auto* effect = detail::As<WidgetEffect>(*component)) {
            effect->Apply(look);
        } else if (const auto* group = detail::As<CanvasGroup>(*component)) {
            look.alpha *= group->Alpha();
            // Once a group refuses touches, none below it can allow them again.
            state.takesTouches = state.takesTouches && group->TakesTouches();
        } else if (const auto* mask = detail::As<Mask>(*component)) {
            const Rect window = ScreenRect(mask->GetRect());
            // The first mask sets the clip and nested ones can only narrow it.
            state.clip = state.clip ? Overlap(*state.clip, window) : window;
        }
    }
    ApplyLook(look, object.GetTransform(), state);
}

/// False when a canvas on the way down is switched off.
bool EnterFromRoot(const SceneObject* object, WidgetState& state) {
    if (!object)
        return true;
    if (const auto* canvas = object->Get<Canvas>(); canvas && !canvas->IsEnabled())
        return false;
    // Climbs to the root first and enters on the way back, so ancestors apply from the top down.
    if (!EnterFromRoot(object->Parent(), state))
        return false;
    Enter(*object, state);
    return true;
}

// Takes the state by value, so what one child adds does not reach its siblings.
void Walk(const SceneObject& object, WidgetState state, const Visit& visit) {
    Enter(object, state);
    for (const auto& component : object.Components())
        if (auto* graphic = detail::As<Graphic>(*component); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, state);
    // A child with a canvas is left out even if that canvas is switched off; it needs a walk of
    // its own, which picks up the state above it through EnterFromRoot.
    for (const Transform* child : object.GetTransform().Children())
        if (child->GetObject().IsActive() && !child->Get<Canvas>())
            Walk(child->GetObject(), state, visit);
}

} // namespace

void WalkGraphics(const Canvas& canvas, const Visit& visit) {
    WidgetState state;
    if (EnterFromRoot(canvas.GetObject().Parent(), state))
        Walk(canvas.GetObject(), state, visit);
}

} // namespace engine
