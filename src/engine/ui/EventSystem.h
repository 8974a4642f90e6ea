#pragma once

#include "engine/scene/SceneObject.h"

/// Hands the pointer to the widgets under it. It always runs and needs no scene object.
namespace engine::EventSystem {

/// The widgets that take touches under a screen point, the top-most first.
std::vector<SceneObject*> Cast(const Vec2& screenPoint);
/// The first of those, or null.
SceneObject* TopMost(const Vec2& screenPoint);
/// The object whose PressHandler a touch at the point would reach, or null.
SceneObject* PressTarget(const Vec2& screenPoint);

/// For the engine: sends this frame's pointer events.
void Dispatch();

} // namespace engine::EventSystem
