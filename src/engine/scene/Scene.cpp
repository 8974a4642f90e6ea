/*
 * Passes the scene's free functions on to the current World, adding the steps for copies, delayed
 * destruction and searches. A copy is made in two stages: PlaceCopy puts it into the tree and
 * BringToLife admits it to the world, so a given pose can be set in between. Searches by tag or
 * path start from a fresh list of objects on each call.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/PathSearch.h"
#include "engine/scene/TreeCopier.h"
#include "engine/scene/World.h"
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {
namespace {

SceneObject& PlaceCopy(const SceneObject& original, Transform* parent) {
    // Checked before copying, so that a refused parent leaves no copy behind.
    if (parent && (parent->IsDestroyed() || parent->GetObject().IsTemplate()))
        throw std::invalid_argument(parent->GetObject().Path() + " is not in the scene and cannot be a parent");
    return World::Current().Adopt(TreeCopier::Copy(original), parent);
}

SceneObject& BringToLife(SceneObject& copy) {
    SceneObject* tree = &copy;
    World::Current().Admit({&tree, 1});
    return copy;
}

} // namespace

SceneObject& CreateObject(std::string name) {
    return World::Current().Create(std::move(name));
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return BringToLife(PlaceCopy(original, parent));
}

SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    SceneObject& copy = PlaceCopy(original, parent);
    // Set before the copy is admitted, so that its first callbacks already see this pose.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return BringToLife(copy);
}

void Destroy(SceneObject& object, float delay) {
    // The timer calls back without a delay, and so reaches the other branch; a zero or negative
    // delay goes there directly.
    if (delay > 0)
        Timers::After(object, delay, [&object] { Destroy(object); });
    else
        World::Current().DestroyLater(object);
}

void Destroy(Component& component) {
    World::Current().DestroyLater(component);
}

void DestroyImmediate(SceneObject& object) {
    World::Current().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    World::Current().DestroyNow(component);
}

void KeepAcrossScenes(SceneObject& object) {
    World::Current().KeepAcrossScenes(object);
}

std::vector<SceneObject*> RootObjects() {
    return World::Current().Roots();
}

std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    // Subtree(false) lists its starting object whatever its switch says, so an inactive root must
    // be left out here.
    for (SceneObject* root : RootObjects())
        if (root->IsActive())
            std::ranges::copy(root->Subtree(false), std::back_inserter(objects));
    return objects;
}

SceneObject* FindWithTag(std::string_view tag) {
    for (SceneObject* object : ActiveObjects())
        if (object->HasTag(tag))
            return object;
    return nullptr;
}

SceneObject* FindObject(std::string_view path) {
    // The roots are the first level searched, so the first piece of the path may name a root
    // itself.
    const std::vector<SceneObject*> found = FindNearest(RootObjects(), path);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> detail::FindComponents(const ObjectKind& kind) {
    return World::Current().Index().Find(kind);
}

void detail::FindComponents(const ObjectKind& kind, std::vector<Component*>& found) {
    World::Current().Index().Find(kind, found);
}

Component* detail::FindFirstComponent(const ObjectKind& kind) {
    return World::Current().Index().FindFirst(kind);
}

} // namespace engine
