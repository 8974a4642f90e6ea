/*
 * Finds the cameras that draw and converts points between the world, the viewport and the screen.
 * The conversions all take the visible size from ViewSizeAt, so a change to the framing there
 * reaches each of them and the View alike.
 */
#include "engine/render/Camera.h"

#include "engine/base/Application.h"
#include "engine/base/Scratch.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers);
}

void Camera::OnValidate() {
    // The negated form also refuses NaN. At 180 the tangent in ViewSizeAt would have no finite
    // value.
    if (!(fieldOfView > 0 && fieldOfView < 180))
        throw std::invalid_argument("fieldOfView must lie between 0 and 180");
    if (!(nearClip > 0 && farClip > nearClip))
        throw std::invalid_argument("nearClip must lie between 0 and farClip");
}

Camera* Camera::Main() {
    Scratch<Component*> cameras;
    detail::FindComponents(ObjectKindOf<Camera>(), *cameras);
    for (Component* component : *cameras) {
        auto* camera = static_cast<Camera*>(component);
        if (camera->IsEnabled() && camera->GetObject().HasTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

View Camera::GetView() const {
    // The full size at distance 0.5 is half the size at distance 1: the tangents of the half
    // angles.
    return {GetTransform().Position(), GetTransform().Rotation(), ViewSizeAt(0.5f), nearClip, farClip};
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const Vec2 screen = glm::max(Screen::Current().Size(), 1.0f);
    const float aspect = screen.x / screen.y;
    // At 1080 by 2400 the aspect is 0.45, so the height grows by 0.5625 / 0.45 = 1.25 and the
    // width stays that of the framed shot. Wider screens keep the factor 1.
    const float height = 2 * distance * std::tan(glm::radians(fieldOfView) / 2) * std::max(FramedAspect / aspect, 1.0f);
    return {height * aspect, height};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    // A point level with the camera has no projection and gets (0, 0). Behind it z is negative and
    // x and y come out mirrored, so callers must look at z first.
    return {seen.z == 0 ? Vec2(0) : Vec2(seen) / ViewSizeAt(seen.z) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(Screen::Current().Size(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    const Vec3 seen((point / Screen::Current().Size() - 0.5f) * ViewSizeAt(1), 1);
    // Left unnormalised: its part along the view is 1, so scaling by nearClip lands on the near
    // plane even at the screen's edges.
    const Vec3 heading = GetTransform().Rotation() * seen;
    return {GetTransform().Position() + heading * nearClip, Normalized(heading)};
}

} // namespace engine
