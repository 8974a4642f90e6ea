#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// What a player would see on the screen, and where they could touch it.
namespace Sight {

/// Active, and for a widget also on an enabled canvas, not faded out, and at least partly on the screen.
bool IsShown(const engine::SceneObject& object);
/// The shown objects whose name is the last piece of `path`, with the other pieces somewhere above them.
std::vector<engine::SceneObject*> FindShown(std::string_view path);
/// Whether a shown caption contains `text`.
bool ShowsText(std::string_view text);

/// Where a touch reaches the object, in screen pixels: nothing when it is hidden, covered or disabled. An object of
/// the world is touched at the middle of its collider.
std::optional<engine::Vec2> TouchPoint(engine::SceneObject& object);

/// The shown captions and the buttons that can be tapped, one a line.
std::string Describe();

} // namespace Sight
