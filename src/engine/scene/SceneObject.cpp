/*
 * Builds a scene object from its components, walks the tree below it and delivers physics events
 * to it. Attach makes every component, the transform first, and gives it a serial; ForEachRunning
 * relies on both that order and those serials to survive changes made during a delivery. Activity
 * is decided by the World, which is told when a switch changes or a component joins a live object.
 * Names with memory of their own are handed on from destroyed objects to new ones.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Prefetch.h"
#include "engine/base/TypeName.h"
#include "engine/scene/PathSearch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

/// Enough for the one-shots of a crowded frame.
constexpr std::size_t MostSpareNames = 4096;

/// Never destroyed, as objects may outlive any static, and kept for the whole process rather than for a run: a spare
/// name is empty, and carries nothing of one run into the next but its room.
std::vector<std::string>& SpareNames() {
    static auto* spare = new std::vector<std::string>;
    return *spare;
}

// Puts a parent before its children. The starting object is added unchecked, and below it each
// child's own switch decides, so a branch that is off is skipped whole.
void CollectSubtree(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& list) {
    list.push_back(&object);
    for (const Transform* child : object.GetTransform().Children())
        if (includeInactive || child->GetObject().IsActiveSelf())
            CollectSubtree(child->GetObject(), includeInactive, list);
}

/// Calls `deliver` for each enabled component, whatever the calls add or remove.
template <class Deliver>
void ForEachRunning(const PooledVector<std::unique_ptr<Component>>& components, Deliver deliver) {
    for (const auto& component : components)
        Prefetch(component.get());
    // Starts after the transform, which is always first. A callback may grow or shrink the list
    // and so spoil an iterator, hence the next component is looked up by serial: with 4, 7 and 9,
    // if 7 removes itself, the search for the first above 7 still finds 9. This needs the list
    // sorted by serial, and a removed component readable until its callback has returned.
    for (auto next = components.begin() + 1; next != components.end();) {
        Component& component = **next;
        if (component.IsActiveAndEnabled())
            Guarded(&component, [&] { deliver(component); });
        next = std::ranges::upper_bound(components, component.Serial(), {}, &Component::Serial);
    }
}

} // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive).Operation("Destroy", &SceneObject::DestroyAtFrameEnd);
}

SceneObject::SceneObject(std::string name, const TypeInfo& transformType, bool isTemplate)
    : name(std::move(name)), isTemplate(isTemplate) {
    // Must be the first Attach, as the front of the list is taken to be the transform.
    transform = static_cast<Transform*>(&Attach(transformType));
}

SceneObject::~SceneObject() {
    std::vector<std::string>& spare = SpareNames();
    // A name that fits inside the string object owns no heap memory, so there is nothing to pass
    // on. The limit stops the list from growing without end.
    if (name.capacity() > std::string().capacity() && spare.size() < MostSpareNames)
        spare.push_back(std::move(name));
}

std::string SceneObject::SpareName() {
    std::vector<std::string>& spare = SpareNames();
    if (spare.empty())
        return {};
    std::string name = std::move(spare.back());
    spare.pop_back();
    // Drops the old object's text but keeps the room.
    name.clear();
    return name;
}

void SceneObject::Lacks(const std::type_info& type) const {
    throw std::invalid_argument(Path() + " has no " + NameOf(type));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool on) {
    // Stored first, as this is the switch that the World goes by; whether the object is active
    // also depends on those above it.
    activeSelf = on;
    World::Current().UpdateActivity(*this);
}

void SceneObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) == newLayer)
        return;
    // Disabled components hear of it too. The loop holds iterators, so a handler must not add or
    // remove components here.
    for (const auto& component : components)
        Guarded(component.get(), [&] { component->OnLayerChanged(); });
}

SceneObject* SceneObject::Parent() const {
    return transform->Parent() ? &transform->Parent()->GetObject() : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) {
    // Starts at the children, so the path never matches this object itself.
    const std::vector<SceneObject*> found = FindNearest(ChildrenOf(*this), path);
    return found.empty() ? nullptr : found.front();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    // A template's components stay out of the world, and so get no life of their own.
    if (!isTemplate)
        World::Current().Admit(component);
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.create ? type.create() : nullptr;
    // Refuses a type that has no way to be created, or that makes something other than a
    // component.
    if (!made || !detail::ClassIs<Component>(type, *made))
        throw std::runtime_error("a component cannot be of type '" + type.name + "'");
    Component& component = *components.emplace_back(static_cast<Component*>(made.release()));
    component.object = this;
    // For the first component this is the component itself.
    component.transform = static_cast<Transform*>(components.front().get());
    component.type = &type;
    // Taken as the component joins the end of the list, which keeps the list in serial order.
    component.serial = World::Current().NextSerial();
    return component;
}

void SceneObject::DestroyAtFrameEnd() {
    Destroy(*this);
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) {
    constexpr std::size_t UsualSize = 16;
    std::vector<SceneObject*> list;
    list.reserve(UsualSize);
    CollectSubtree(*this, includeInactive, list);
    return list;
}

void SceneObject::AddSubtree(std::vector<SceneObject*>& list, bool includeInactive) {
    CollectSubtree(*this, includeInactive, list);
}

void SceneObject::DeliverTrigger(TriggerPhase phase, Collider& other) {
    // A crowd stays in many triggers, and most objects have nothing that hears of it.
    const auto hearsStay = [](const std::unique_ptr<Component>& component) { return component->usesTriggerStay; };
    // A stay goes on only if a component or a subscriber wants it; enter and exit are always
    // delivered.
    if (phase == TriggerPhase::Stay && std::none_of(components.begin() + 1, components.end(), hearsStay) &&
        !TriggerStayed.HasSubscribers())
        return;
    ForEachRunning(components, [&](Component& component) {
        switch (phase) {
        case TriggerPhase::Enter: return component.OnTriggerEnter(other);
        case TriggerPhase::Stay: return component.usesTriggerStay ? component.OnTriggerStay(other) : void();
        case TriggerPhase::Exit: return component.OnTriggerExit(other);
        }
    });
    // Asked after the components have run, as one of them may have switched the object off. Exit
    // has no signal.
    if (active && phase != TriggerPhase::Exit)
        (phase == TriggerPhase::Enter ? TriggerEntered : TriggerStayed).Raise(&other);
}

void SceneObject::DeliverCollision(const Collision& collision) {
    ForEachRunning(components, [&](Component& component) { component.OnCollisionEnter(collision); });
}

} // namespace engine
