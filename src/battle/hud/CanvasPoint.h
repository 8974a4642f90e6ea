#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

/// Where `camera` shows a point of the world, in the units of a canvas that fills the screen, from its centre.
inline engine::Vec2 CanvasPoint(const engine::Camera& camera, const engine::RectTransform& canvas,
                                const engine::Vec3& worldPoint) {
    return (engine::Vec2(camera.WorldToViewport(worldPoint)) - 0.5f) * canvas.Size();
}

/// The order of markers that follow the world late in the frame: after the camera has moved.
constexpr int AfterCameraOrder = 10;
