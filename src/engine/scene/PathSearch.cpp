/*
 * Finds scene objects by a slash-separated path, searching breadth first and returning the matches
 * from the shallowest level that has some.
 */
#include "engine/scene/PathSearch.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

void AppendChildren(const SceneObject& object, std::vector<SceneObject*>& list) {
    for (const Transform* child : object.GetTransform().Children())
        list.push_back(&child->GetObject());
}

} // namespace

std::vector<SceneObject*> ChildrenOf(const SceneObject& object) {
    std::vector<SceneObject*> children;
    AppendChildren(object, children);
    return children;
}

std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> level, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<SceneObject*> found, below;
    for (; found.empty() && !level.empty(); level = std::exchange(below, {})) {
        for (SceneObject* object : level) {
            // Gathered before the name test, so the search can go on beneath an object whether or
            // not it matches.
            AppendChildren(*object, below);
            if (object->Name() != name)
                continue;
            if (slash == std::string_view::npos)
                found.push_back(object);
            else
                for (SceneObject* match : FindNearest(ChildrenOf(*object), path.substr(slash + 1)))
                    found.push_back(match);
        }
    }
    return found;
}

} // namespace engine
