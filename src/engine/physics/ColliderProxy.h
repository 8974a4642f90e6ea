#pragma once

#include "engine/base/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Dynamics.h"
#include "engine/scene/Transform.h"

namespace engine {

/// What physics keeps of a collider from its OnEnable to its OnDisable.
struct ColliderProxy : Pooled {
    ColliderProxy(Collider& collider, std::uint64_t id)
        : collider(collider), object(collider.GetObject()), transform(collider.GetTransform()), id(id) {}

    void PrefetchParts() const {
        Prefetch(&collider, 2 * CacheLine);
        PrefetchWhole(&transform);
        PrefetchWhole(leaf);
    }

    Collider& collider;
    const SceneObject& object;
    const Transform& transform;
    std::uint64_t id = 0; ///< Rises, so that a collider that is switched on again makes new contacts.
    Ref<RigidBody> body;
    bool isTrigger = false;
    bool isMover = false; ///< It has a body or is a character controller.

    Volume volume;
    int layer = 0;
    std::uint32_t transformVersion = 0; ///< When `volume` was taken.

    std::size_t slot = 0;           ///< In the world's list.
    btDbvtNode* leaf = nullptr;     ///< In the index.
    std::unique_ptr<Solid> fixture; ///< For a solid collider that no dynamic body carries.
};

} // namespace engine
