#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace engine {

/// Behaviour or data on a scene object. Every component class has a `static void Describe(TypeBuilder<Self>&)` and
/// overrides the callbacks it needs. Constructors and destructors also run for templates, so they touch nothing else.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return *transform; }
    const TypeInfo& GetType() const { return *type; }
    const std::string& ObjectName() const { return object->Name(); }
    std::string Path() const override;

    /// Its own switch; content writes `enabled: false`.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    /// Rises in the order components come into the scene: a stable order to sort by.
    std::uint64_t Serial() const { return serial; }

    template <class T>
    T* Get() const {
        return object->Get<T>();
    }
    template <class T>
    T& Require() const {
        return object->Require<T>();
    }
    template <class T>
    T* GetInParents() const {
        return object->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return object->GetInChildren<T>(includeInactive);
    }

    /// Runs `routine` at once up to its first wait. It ends when this component's object is deactivated or
    /// destroyed. On an inactive object it is not started and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls one of its described operations after `seconds` of game time, also while inactive.
    void InvokeLater(std::string_view operation, float seconds);

private:
    friend class SceneObject;
    friend class World;
    friend class TreeBuilder;
    friend class TreeCopier;

    /// In the template or scene file, once all of its references are read: check what Describe cannot. An exception
    /// becomes a content error at the component's place.
    virtual void OnValidate() {}
    /// When the object first becomes active, even if the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step in which the component is active.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { usesPhysicsStep = false; }
    virtual void OnFrame() { usesFrame = false; }
    virtual void OnLateFrame() { usesLateFrame = false; }
    virtual void OnDisable() {}
    /// Only after OnCreate. References to it and to what goes with it still hold.
    virtual void OnDestroy() {}

    /// After its object has been put on another layer.
    virtual void OnLayerChanged() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { usesTriggerStay = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// What few components have. Kept apart, so that the rest fills just one cache line.
    struct Seldom : Pooled {
        std::string label; ///< In a template: what follows '#' in content, to tell components of one type apart.
        PooledVector<RoutineHandle> routines;
    };
    Seldom& GetSeldom();

    SceneObject* object = nullptr;
    Transform* transform = nullptr; ///< The object's.
    const TypeInfo* type = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<Seldom> seldom;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    // A class that overrides none of these callbacks drops out of its list at the first call.
    bool usesPhysicsStep = true;
    bool usesFrame = true;
    bool usesLateFrame = true;
    bool usesTriggerStay = true;
};

} // namespace engine
