/*
 * Copies a tree in two passes. CopyObjects first builds the objects and bare components, links
 * their transforms and notes in `copyBySlot` which copy stands for which handle slot. Copy then
 * fills in the fields and passes the copier itself as the Remap, so that a reference found on the
 * way is looked up in that table. The fields have to wait for the whole tree, as a reference may
 * lead to an object that comes later in it.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Transform.h"

namespace engine {

std::unique_ptr<SceneObject> TreeCopier::Copy(const SceneObject& original) {
    // One copier serves all copies, so that its tables are allocated once.
    TreeCopier& copier = PerRun<TreeCopier>();
    // Undoes just the entries of the previous copy, so the cost follows the size of that tree and
    // not of the table.
    for (const std::uint32_t slot : copier.notedSlots)
        copier.copyBySlot[slot] = nullptr;
    copier.notedSlots.clear();
    copier.components.clear();

    std::unique_ptr<SceneObject> copy = copier.CopyObjects(original, nullptr);
    for (const auto& [from, to] : copier.components) {
        from->type->CopyFields(static_cast<Object*>(to), static_cast<const Object*>(from), copier);
        if (to == to->object->transform)
            to->OnFieldsChanged();
    }
    return copy;
}

Object* TreeCopier::operator()(Object* original) const {
    const std::uint32_t slot = original ? original->GetHandle().slot : 0;
    // A target outside the copied tree has no entry, and the reference keeps leading to the
    // original.
    return slot < copyBySlot.size() && copyBySlot[slot] ? copyBySlot[slot] : original;
}

std::unique_ptr<SceneObject> TreeCopier::CopyObjects(const SceneObject& original, Transform* parent) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.name, original.transform->GetType(), false));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->transform->Link(parent);
    Note(original, *copy);

    copy->components.reserve(original.components.size());
    copy->ownedChildren.reserve(original.ownedChildren.size());
    copy->transform->children.reserve(original.ownedChildren.size());
    for (const auto& from : original.components) {
        // The constructor has already made the transform, so it is filled in place rather than
        // attached a second time.
        Component& to = from.get() == original.transform ? *copy->transform : copy->Attach(*from->type);
        to.enabled = from->enabled;
        components.push_back({from.get(), &to});
        Note(*from, to);
    }
    for (const Transform* child : original.transform->Children())
        copy->ownedChildren.push_back(CopyObjects(child->GetObject(), copy->transform));
    return copy;
}

void TreeCopier::Note(const Object& original, Object& copy) {
    if (original.IsDestroyed())
        return;
    const std::uint32_t slot = original.GetHandle().slot;
    if (slot >= copyBySlot.size())
        copyBySlot.resize(slot + 1);
    copyBySlot[slot] = &copy;
    notedSlots.push_back(slot);
}

} // namespace engine
