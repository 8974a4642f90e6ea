#pragma once

#include "engine/base/Scratch.h"
#include "engine/base/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Collider;
class Component;
class Transform;
struct Collision;

enum class TriggerPhase { Enter, Stay, Exit };

namespace detail {

/// Whether `object`, whose class is `type`, is a `T`. Each class is asked only once, since a cast that fails is slow.
template <class T>
bool ClassIs(const TypeInfo& type, const Object& object) {
    static std::vector<std::optional<bool>> answers;
    if (type.number >= answers.size())
        answers.resize(type.number + 1);
    std::optional<bool>& answer = answers[type.number];
    if (!answer)
        answer = dynamic_cast<const T*>(&object) != nullptr;
    return *answer;
}

template <class T, class AnyComponent>
T* As(AnyComponent& component) {
    if constexpr (std::derived_from<T, AnyComponent>)
        return ClassIs<T>(component.GetType(), component) ? static_cast<T*>(&component) : nullptr;
    else
        return dynamic_cast<T*>(&component);
}

} // namespace detail

/// A named node of the scene, or of a template, that carries components. Its transform holds its place in the tree.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// An empty string that holds the memory of a long name whose object is gone, for the name of one made by the
    /// thousand, so that it asks the heap for nothing.
    static std::string SpareName();
    /// The names from the root down, joined by '/'.
    std::string Path() const override;

    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    /// Its components hear of a change.
    void SetLayer(int newLayer);

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own switch and those of all above it. Never true in a template.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    bool IsTemplate() const { return isTemplate; }

    Transform& GetTransform() const { return *transform; }
    SceneObject* Parent() const;
    /// The object below this one that `path` names, active or not, or null. Each piece of "Panel/Close" is the
    /// nearest descendant of that name.
    SceneObject* Find(std::string_view path);

    /// In the order added; the transform is first.
    const PooledVector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = detail::As<T>(*component))
                return match;
        return nullptr;
    }
    /// As Get, but throws, naming this object and the class, when there is none. A component that needs a component
    /// on an object it refers to asks for it so in its OnValidate, so that content without it is refused at load.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        Lacks(typeid(T));
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->Parent())
            if (T* match = object->Get<T>())
                return match;
        return nullptr;
    }
    /// On this object and those below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachInChildren<T>([&](T& match) { found.push_back(&match); }, includeInactive);
        return found;
    }
    /// The same without a list; `visit` must leave the tree as it is.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit, bool includeInactive = false) {
        Scratch<SceneObject*> subtree;
        AddSubtree(*subtree, includeInactive);
        for (const SceneObject* object : *subtree)
            for (const auto& component : object->components)
                if (T* match = detail::As<T>(*component))
                    visit(*match);
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        return FindInChildren<T>([](const T&) { return true; }, includeInactive);
    }
    /// The first that `isWanted`, depth first.
    template <class T, class Predicate>
    T* FindInChildren(const Predicate& isWanted, bool includeInactive = false) {
        Scratch<SceneObject*> subtree;
        AddSubtree(*subtree, includeInactive);
        for (const SceneObject* object : *subtree)
            for (const auto& component : object->components)
                if (T* match = detail::As<T>(*component); match && isWanted(*match))
                    return match;
        return nullptr;
    }
    /// This object, then those below it, depth first. Without `includeInactive`, branches that are switched off are
    /// left out.
    std::vector<SceneObject*> Subtree(bool includeInactive = true);
    /// Adds the same to `list`.
    void AddSubtree(std::vector<SceneObject*>& list, bool includeInactive = true);

    /// For physics: tells the enabled components, then the signals below.
    void DeliverTrigger(TriggerPhase phase, Collider& other);
    void DeliverCollision(const Collision& collision);

    /// None of these is raised while the whole scene is unloaded.
    Signal<> Deactivated; ///< It stopped being active, also by its destruction.
    Signal<> Destroying;
    Signal<Collider*> TriggerEntered;
    Signal<Collider*> TriggerStayed;

private:
    [[noreturn]] void Lacks(const std::type_info& type) const;
    friend class World;
    friend class Transform;
    friend class TreeBuilder;
    friend class TreeCopier;

    SceneObject(std::string name, const TypeInfo& transformType, bool isTemplate);
    Component& Attach(const TypeInfo& type);
    void DestroyAtFrameEnd();

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool isTemplate = false;
    bool survivesSceneLoad = false;
    bool dying = false;
    std::size_t rootSlot = 0; ///< Its place among the world's roots, while it is one.
    Transform* transform = nullptr;
    PooledVector<std::unique_ptr<Component>> components;
    PooledVector<std::unique_ptr<SceneObject>> ownedChildren;
};

} // namespace engine
