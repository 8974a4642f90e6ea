#pragma once

#include "engine/scene/Transform.h"

/// Making, finding and destroying the objects of the running scene.
namespace engine {

/// An empty active root.
SceneObject& CreateObject(std::string name);

/// Copies a template, or a live object, with all below it. The copy keeps the original's local pose unless a world
/// pose is given. If it is active, OnCreate and OnEnable have run when this returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation = NoRotation,
                         Transform* parent = nullptr);

/// Copies the component's object and gives the copy's `T`.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return Instantiate(original.GetObject(), parent).template Require<T>();
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Vec3& position, const Quat& rotation = NoRotation,
               Transform* parent = nullptr) {
    return Instantiate(original.GetObject(), position, rotation, parent).template Require<T>();
}

/// At the end of this frame, or of the one in which `delay` seconds of game time have passed. May be asked twice.
void Destroy(SceneObject& object, float delay = 0);
/// Removes the component alone.
void Destroy(Component& component);
/// At once. The memory is still kept until the frame ends, so the running callback may go on.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

/// Makes the object a root that scene loads leave alone.
void KeepAcrossScenes(SceneObject& object);

/// In scene order, active or not.
std::vector<SceneObject*> RootObjects();
/// In scene order.
std::vector<SceneObject*> ActiveObjects();
/// The first active object with the tag, or null.
SceneObject* FindWithTag(std::string_view tag);
/// The nearest object that `path` names, as SceneObject::Find reads it, active or not; or null.
SceneObject* FindObject(std::string_view path);

namespace detail {
/// The components of active objects whose class `accepts`, in the order they came into the scene.
std::vector<Component*> FindComponents(const ObjectKind& kind);
void FindComponents(const ObjectKind& kind, std::vector<Component*>& found);
Component* FindFirstComponent(const ObjectKind& kind);
} // namespace detail

/// Every `T` on an active object.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : detail::FindComponents(ObjectKindOf<T>()))
        found.push_back(static_cast<T*>(component));
    return found;
}

/// The first `T` on an active object, or null.
template <class T>
T* FindFirst() {
    return static_cast<T*>(detail::FindFirstComponent(ObjectKindOf<T>()));
}

} // namespace engine
