#pragma once

#include "engine/math/Math.h"

namespace engine {
class RigidBody;
}

namespace KestroLibrary::RigidbodyExt {

/// Makes `rb` a free body in flight that reaches `target` after `period` seconds, which must be positive.
void ImpulseToLandOn(engine::RigidBody& rb, const engine::Vec3& target, float period);

} // namespace KestroLibrary::RigidbodyExt
