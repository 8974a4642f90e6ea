/*
 * Solves motion under constant gravity for the starting velocity that brings a body to a target in
 * a given time.
 */
#include "library/RigidbodyExt.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace KestroLibrary::RigidbodyExt {

void ImpulseToLandOn(RigidBody& rb, const Vec3& target, float period) {
    // The formula below holds only for a body that gravity moves and drag does not slow.
    rb.SetKinematic(false);
    rb.SetDrag(0);
    rb.SetUseGravity(true);
    // With gravity -10 and a period of 2 this is -20 upwards, so subtracting it aims 20 above the
    // target.
    const Vec3 fall = WorldUp * (0.5f * Physics::Gravity().y * period * period);
    rb.SetVelocity((target - rb.GetTransform().Position() - fall) / period);
}

} // namespace KestroLibrary::RigidbodyExt
