#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Copies a tree of objects by its types' descriptions, so that references inside it lead to the copies. It runs no
/// callback.
class TreeCopier final : private Remap {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    struct Pair {
        const Component* original;
        Component* copy;
    };

    Object* operator()(Object* original) const override;
    std::unique_ptr<SceneObject> CopyObjects(const SceneObject& original, Transform* parent);
    void Note(const Object& original, Object& copy);

    std::vector<Object*> copyBySlot;
    std::vector<std::uint32_t> notedSlots;
    std::vector<Pair> components;
};

} // namespace engine
