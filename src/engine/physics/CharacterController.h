#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A solid capsule that is walked rather than pushed. It meets triggers as a collider with a body does.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// Moves its object by `motion`, sliding along the solid colliders that its layer meets and stepping onto low
    /// ledges. Does nothing while it is switched off.
    void Move(const Vec3& motion);
};

} // namespace engine
