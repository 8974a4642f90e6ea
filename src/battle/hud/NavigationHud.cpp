/*
 * Points the way to the current indicator when it is off screen. Each late frame projects its
 * place onto the canvas, mirrors it if it lies behind the camera, and pulls the pointer in along
 * the line from the centre until it meets the margin.
 */
#include "battle/hud/NavigationHud.h"

#include "battle/hud/CanvasPoint.h"
#include "battle/hud/NavigationIndicator.h"

using namespace engine;

void NavigationHud::Describe(TypeBuilder<NavigationHud>& type) {
    type.Required("camera", &NavigationHud::camera)
        .Required("canvas", &NavigationHud::canvas)
        .Required("pointer", &NavigationHud::pointer)
        .Field("margin", &NavigationHud::margin)
        .Order(AfterCameraOrder);
}

void NavigationHud::OnLateFrame() {
    const NavigationIndicator* indicator = NavigationIndicator::Current();
    if (!indicator)
        return pointer->GetObject().SetActive(false);

    const Vec3 place = indicator->GetTransform().Position();
    // What lies behind the camera is projected to the opposite side.
    const bool isBehind = camera->WorldToViewport(place).z < 0;
    const Vec2 point = CanvasPoint(*camera, *canvas, place) * (isBehind ? -1.0f : 1.0f);
    const Vec2 half = canvas->Size() / 2.0f;
    const bool inView = !isBehind && glm::all(glm::lessThan(glm::abs(point), half));
    // With half at (500, 900) and a margin of (50, 100), a point at (900, 400) gives (2, 0.5). The
    // larger, 2, divides the point, and the pointer lands at (450, 200).
    const Vec2 overshoot = glm::abs(point) / (half - margin);
    const float outside = std::max(overshoot.x, overshoot.y);

    // A place straight behind the camera can project to the exact centre, where outside is 0 and
    // the division below would fail.
    pointer->GetObject().SetActive(!inView && outside > 0);
    if (!pointer->GetObject().IsActiveSelf())
        return;
    pointer->SetLocalPosition({point / outside, 0});
    // A point straight to the right gives -90 degrees, which turns the upward pointer clockwise.
    pointer->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-point.x, point.y))});
}
