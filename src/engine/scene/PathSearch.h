#pragma once

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

std::vector<SceneObject*> ChildrenOf(const SceneObject& object);

/// Searches `level`, then their children, and so on down, for the first piece of `path`, and below that for the next.
/// Gives more than one object when they are equally near.
std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> level, std::string_view path);

} // namespace engine
