/*
 * Moves widgets onto their targets. Enabling and disabling keep a shared list up to date, and
 * FollowAll goes through it once the layouts are done, taking each target's point to screen pixels
 * and from there to the follower's own canvas.
 */
#include "engine/ui/WidgetFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Enabled.h"
#include "engine/ui/Canvas.h"

namespace engine {

void WidgetFollower::Describe(TypeBuilder<WidgetFollower>& type) {
    type.Field("target", &WidgetFollower::target)
        .Field("camera", &WidgetFollower::camera)
        .Field("offset", &WidgetFollower::offset);
}

void WidgetFollower::FollowAll() {
    for (WidgetFollower* follower : Enabled<WidgetFollower>::All())
        follower->Follow();
}

void WidgetFollower::OnEnable() {
    Enabled<WidgetFollower>::Add(*this);
}

void WidgetFollower::OnDisable() {
    Enabled<WidgetFollower>::Remove(*this);
}

void WidgetFollower::Follow() {
    const Canvas* canvas = GetInParents<Canvas>();
    // Without a target or a canvas above, the widget stays where it is.
    if (!target || !canvas)
        return;
    Vec2 point;
    // A target with a rectangle is already on a screen, so no camera is needed for it.
    if (const auto* widget = target->Get<RectTransform>())
        point = ScreenRect(*widget).Center();
    else if (const Camera* eye = camera ? camera.Get() : Camera::Main())
        point = eye->WorldToScreen(target->Position());
    else
        return;
    // The offset is in canvas units and the point in pixels: at a scale factor of 2, an offset of
    // 10 adds 20 pixels.
    GetRect().SetPosition(canvas->ScreenToWorld(point + offset * canvas->ScaleFactor()));
}

} // namespace engine
