#pragma once

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Turns.h"

namespace engine {

/// Owns the running scene and makes every lifetime and per-frame callback. The game uses it through Scene.h.
class World {
public:
    static World& Current();

    std::uint64_t NextSerial() { return ++lastSerial; }
    std::vector<SceneObject*> Roots() const;
    ComponentIndex& Index() { return index; }

    SceneObject& Create(std::string name);
    /// Hangs a tree under `parent`, or among the roots. No callback runs.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, Transform* parent);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    /// Brings adopted trees that are new to life, together.
    void Admit(std::span<SceneObject* const> trees);
    void Admit(Component& component);

    /// Makes the callbacks that a change of a switch or a parent calls for.
    void UpdateActivity(SceneObject& object);
    void UpdateActivity(Component& component);

    void DestroyLater(Object& objectOrComponent) { doomed.push_back(objectOrComponent); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void KeepAcrossScenes(SceneObject& object);
    /// Replaces all that is not kept across scenes by the children of `scene`, a template.
    void ReplaceScene(const SceneObject& scene);
    void Clear(bool includeKept);

    void RunStarts();
    void RunPhysicsStep() { stepping.Run(&Component::OnPhysicsStep, &Component::usesPhysicsStep); }
    void RunFrame() { framing.Run(&Component::OnFrame, &Component::usesFrame); }
    void RunLateFrame() { lateFraming.Run(&Component::OnLateFrame, &Component::usesLateFrame); }
    /// Destroys what was doomed, and frees all that is destroyed.
    void EndFrame();

    void TellPaused(bool paused);
    void TellFocused(bool focused);
    void TellQuit();

private:
    using Turn = Turns::Turn;

    static Turn TurnOf(Component& component) {
        return {component.type->order, component.serial, component, &component, component.transform};
    }
    static void MarkActivity(SceneObject& object, std::vector<SceneObject*>& changed);
    static void EnsureCreated(Component& component);
    static void TellDestroyed(Component& component);
    void TellActivity(std::span<SceneObject* const> changed);
    void TellRunning(const std::function<void(Component&)>& tell);
    void Destroy(std::span<SceneObject* const> trees);

    /// In no order, so that one comes and goes without a search; each knows its place (`SceneObject::rootSlot`).
    std::vector<std::unique_ptr<SceneObject>> roots;
    ComponentIndex index;
    std::vector<Turn> starting, batch, started;
    Turns stepping, framing, lateFraming;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::uint64_t lastSerial = 0;
    bool unloading = false;
};

} // namespace engine
