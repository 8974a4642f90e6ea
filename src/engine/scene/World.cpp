/*
 * Keeps the live scene and takes its components through creation, enabling, start and destruction.
 * A change of a switch, a parent or a life goes through MarkActivity, which settles the flags of a
 * subtree, and then through TellActivity, which makes the callbacks that follow from them. A
 * component that begins to run for the first time waits in `starting` until RunStarts calls
 * OnStart and hands it to the three Turns lists. What is destroyed leaves the tree and the index
 * at once but stays allocated in `destroyed` until EndFrame.
 */
#include "engine/scene/World.h"

#include "engine/base/PerRun.h"
#include "engine/base/Scratch.h"
#include "engine/scene/TreeCopier.h"

#include <algorithm>

namespace engine {
namespace {

// Moves one object out of its owner's list and keeps the order of the rest. The object must be in
// the list, as the search result is used unchecked.
template <class T>
std::unique_ptr<T> TakeOut(PooledVector<std::unique_ptr<T>>& owners, const T& object) {
    const auto found = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

/// Fills `components` in the order of their callbacks. Transforms have none.
void ComponentsOf(std::span<SceneObject* const> objects, std::vector<Component*>& components) {
    for (const SceneObject* object : objects)
        for (std::size_t i = 1; i < object->Components().size(); ++i)
            components.push_back(object->Components()[i].get());
    const auto order = [](const Component* component) { return component->GetType().order; };
    if (std::ranges::is_sorted(components, {}, order))
        return;
    // Stable, without the buffer that std::stable_sort would ask the heap for.
    Scratch<std::pair<int, std::size_t>> keys;
    // The position serves as the second key, so equal orders keep their sequence: orders 5, 0, 5
    // sort to the positions 1, 0, 2.
    for (std::size_t i = 0; i < components.size(); ++i)
        keys->emplace_back(order(components[i]), i);
    std::ranges::sort(*keys);
    Scratch<Component*> sorted;
    for (const auto& [unused, i] : *keys)
        sorted->push_back(components[i]);
    components.swap(*sorted);
}

} // namespace

World& World::Current() {
    return PerRun<World>();
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> list;
    list.reserve(roots.size());
    for (const auto& root : roots)
        list.push_back(root.get());
    // In the order they came into the scene.
    std::ranges::sort(list, {}, [](const SceneObject* root) { return root->transform->Serial(); });
    return list;
}

SceneObject& World::Create(std::string name) {
    // The plain pointer outlives the move of ownership below, and Admit needs its address for the
    // span.
    SceneObject* object = new SceneObject(std::move(name), TypeOf<Transform>(), false);
    Adopt(std::unique_ptr<SceneObject>(object), nullptr);
    Admit({&object, 1});
    return *object;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> owned, Transform* parent) {
    SceneObject& object = *owned;
    object.transform->Link(parent);
    if (parent)
        parent->object->ownedChildren.push_back(std::move(owned));
    else {
        object.rootSlot = roots.size();
        roots.push_back(std::move(owned));
    }
    return object;
}

// Hands the tree to the caller without a callback. The last root fills the gap and learns its new
// slot: of four roots, taking out slot 1 moves the one from slot 3 there.
std::unique_ptr<SceneObject> World::Release(SceneObject& object) {
    SceneObject* parent = object.Parent();
    if (!parent) {
        std::unique_ptr<SceneObject> taken = std::move(roots[object.rootSlot]);
        if (object.rootSlot + 1 < roots.size()) {
            roots.back()->rootSlot = object.rootSlot;
            roots[object.rootSlot] = std::move(roots.back());
        }
        roots.pop_back();
        return taken;
    }
    // The parent was read before this line, since after it the object no longer knows whose list
    // it must leave.
    object.transform->Link(nullptr);
    return TakeOut(parent->ownedChildren, object);
}

void World::Admit(std::span<SceneObject* const> trees) {
    Scratch<SceneObject*> activated, subtree;
    for (SceneObject* tree : trees) {
        subtree->clear();
        tree->AddSubtree(*subtree);
        // The components of all the trees are indexed before the first callback, so a callback in
        // one tree can already find those in another.
        for (const SceneObject* object : *subtree)
            for (const auto& component : object->components)
                index.Add(*component);
        MarkActivity(*tree, *activated);
    }
    TellActivity(*activated);
}

void World::Admit(Component& component) {
    index.Add(component);
    UpdateActivity(component);
}

void World::UpdateActivity(SceneObject& object) {
    Scratch<SceneObject*> changed;
    MarkActivity(object, *changed);
    if (!changed->empty())
        TellActivity(*changed);
}

// Sets the flag of an object and of those below it, and lists the ones that changed, parents
// first. It stops at an object that stays as it was, because what lies below depends on that
// object's flag: under a child that is switched off itself, switching the parent changes nothing.
void World::MarkActivity(SceneObject& object, std::vector<SceneObject*>& changed) {
    const SceneObject* parent = object.Parent();
    const bool active = object.activeSelf && !object.isTemplate && !object.dying && (!parent || parent->active);
    if (active == object.active)
        return;
    // Must be set before the children are visited, as they read it through their parent.
    object.active = active;
    changed.push_back(&object);
    if (!active)
        for (const auto& component : object.components)
            component->StopAllRoutines();
    for (const Transform* child : object.transform->children)
        MarkActivity(*child->object, changed);
}

void World::TellActivity(std::span<SceneObject* const> changed) {
    // Any callback may switch or destroy anything, so each step looks at the state of that moment.
    const bool deactivated = !changed.empty() && !changed.front()->active;
    Scratch<Component*> components;
    ComponentsOf(changed, *components);
    // A pass of its own, so that every OnCreate has been made before the first OnEnable and
    // components can rely on each other there.
    for (Component* component : *components)
        EnsureCreated(*component);
    for (Component* component : *components)
        UpdateActivity(*component);
    if (deactivated && !unloading)
        for (const SceneObject* object : changed)
            object->Deactivated.Raise();
}

void World::EnsureCreated(Component& component) {
    if (!component.created && !component.dying && component.object->active) {
        // Set before the call, so that a callback which leads back here does not create the
        // component twice.
        component.created = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }
}

// Compares what the component should be with what it was last told, so repeated calls make no
// second callback.
void World::UpdateActivity(Component& component) {
    EnsureCreated(component);
    const bool running = component.enabled && component.object->active && !component.dying;
    if (running == component.running)
        return;
    // Stored before the callback: if OnEnable disables its own component, the nested call sees it
    // running and makes the matching OnDisable.
    component.running = running;
    // Switching off and on before the start queues it twice; RunStarts skips the second turn by
    // the `started` flag.
    if (running && !component.started)
        starting.push_back(TurnOf(component));
    Guarded(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::DestroyNow(SceneObject& object) {
    if (object.isTemplate)
        throw std::logic_error("The template " + object.Path() + " cannot be destroyed");
    SceneObject* tree = &object;
    // A second request, or one made from a callback of the same destruction, does nothing.
    if (!object.dying && !object.IsDestroyed())
        Destroy({&tree, 1});
}

// Works in stages over all the trees: deactivate, tell the components, raise the events, and only
// then take the trees apart. Callbacks thus still find the objects around them in place.
void World::Destroy(std::span<SceneObject* const> trees) {
    Scratch<SceneObject*> deactivated;
    for (SceneObject* tree : trees) {
        // This flag makes MarkActivity find the whole tree inactive, whatever its switches say.
        tree->dying = true;
        MarkActivity(*tree, *deactivated);
    }
    TellActivity(*deactivated);
    Scratch<SceneObject*> told;
    // The callbacks above may have destroyed a tree together with a parent they moved it under.
    // The subtree is gathered after them, so it includes children added there.
    for (SceneObject* tree : trees)
        if (!tree->IsDestroyed())
            tree->AddSubtree(*told);
    Scratch<Component*> components;
    ComponentsOf(*told, *components);
    for (Component* component : *components)
        TellDestroyed(*component);
    for (const SceneObject* object : *told)
        if (!unloading && !object->IsDestroyed())
            object->Destroying.Raise();

    Scratch<SceneObject*> members;
    for (SceneObject* tree : trees) {
        if (tree->IsDestroyed())
            continue;
        members->clear();
        // Gathered afresh, because OnDestroy and the events may have changed the tree since `told`
        // was filled.
        tree->AddSubtree(*members);
        for (SceneObject* object : *members) {
            for (const auto& component : object->components) {
                index.Remove(*component);
                component->Retire();
            }
            object->Retire();
        }
        // Ownership moves here rather than ending, so pointers still in use further up the call
        // stay valid until EndFrame.
        destroyed.push_back(Release(*tree));
    }
}

void World::TellDestroyed(Component& component) {
    // The exchange limits OnDestroy to one call, and a component that never had OnCreate gets
    // none.
    if (!std::exchange(component.dying, true) && component.created)
        Guarded(&component, [&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    if (component.object->isTemplate || &component == component.object->transform)
        throw std::logic_error(component.Path() + " cannot be destroyed");
    if (std::exchange(component.dying, true))
        return;
    // With `dying` already set, a running component gets its OnDisable here, before OnDestroy.
    UpdateActivity(component);
    if (component.created)
        Guarded(&component, [&] { component.OnDestroy(); });
    index.Remove(component);
    component.Retire();
    destroyed.push_back(TakeOut(component.object->components, component));
}

void World::KeepAcrossScenes(SceneObject& object) {
    // Clear looks for the flag on roots, so the object has to become one.
    object.transform->SetParent(nullptr);
    object.survivesSceneLoad = true;
}

void World::ReplaceScene(const SceneObject& scene) {
    Clear(false);
    const std::unique_ptr<SceneObject> copy = TreeCopier::Copy(scene);
    std::vector<SceneObject*> trees;
    // Each Release shortens the list, so child 0 is the next one each time. The emptied root of
    // the copy is freed at the end of the method.
    while (copy->transform->ChildCount() > 0)
        trees.push_back(&Adopt(Release(*copy->transform->Child(0).object), nullptr));
    Admit(trees);
}

void World::Clear(bool includeKept) {
    // While this is set, the Deactivated and Destroying events are not raised; the component
    // callbacks still run.
    unloading = true;
    // Again and again, since what goes may leave something behind: an effect, a sound.
    for (;;) {
        std::vector<SceneObject*> trees = Roots();
        std::erase_if(trees, [&](const SceneObject* root) { return root->survivesSceneLoad && !includeKept; });
        if (trees.empty())
            break;
        Destroy(trees);
    }
    unloading = false;
    // Carries out the requests for later destruction that the callbacks left, then frees the old
    // scene.
    EndFrame();
}

void World::RunStarts() {
    // Repeats until no start is waiting, so what is created in an OnStart starts in the same call.
    while (!starting.empty()) {
        // Another batch may be made while this one starts.
        batch.swap(starting);
        std::sort(batch.begin(), batch.end());
        for (const Turn& turn : batch) {
            Component* component = turn.component.Get();
            // One that is not running now loses its turn but keeps `started` false, so enabling it
            // queues it again.
            if (!component || !component->running || std::exchange(component->started, true))
                continue;
            started.push_back(turn);
            Guarded(component, [&] { component->OnStart(); });
        }
        // Goes to all three lists whatever the component uses; the first Run of a list drops it
        // where its flag is off. The batch was sorted, which gives Add the order it needs.
        for (Turns* turns : {&stepping, &framing, &lateFraming})
            turns->Add(started);
        batch.clear();
        started.clear();
    }
}

void World::EndFrame() {
    // By index: destroying one thing may doom another.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* target = doomed[i].Get();
        // A target that is already gone comes as null and passes both branches.
        Guarded(target, [&] {
            if (auto* object = dynamic_cast<SceneObject*>(target))
                DestroyNow(*object);
            else if (target)
                DestroyNow(static_cast<Component&>(*target));
        });
    }
    doomed.clear();
    // Comes last, since the loop above adds to this list.
    destroyed.clear();
}

void World::TellRunning(const std::function<void(Component&)>& tell) {
    // `running` is read as each one's turn comes, so a component disabled by an earlier callback
    // is passed over.
    for (Component* component : index.Find(ObjectKindOf<Component>()))
        if (component->running)
            Guarded(component, [&] { tell(*component); });
}

void World::TellPaused(bool paused) {
    TellRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellFocused(bool focused) {
    TellRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::TellQuit() {
    TellRunning([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace engine
