/*
 * Holds a body's settings and the motion asked of it. Velocity, force and move target are only
 * stored here, for the physics step to use through the body's proxy. That proxy exists from
 * OnEnable to OnDisable.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

unsigned ReadAxes(const Node& node) {
    unsigned axes = BodyConstraints::None;
    for (const char letter : node.IsNull() ? "" : node.Text()) {
        if (letter < 'x' || letter > 'z')
            node.Fail("expected axes, as in xz");
        // Each letter sets one bit, matching Axes: "xz" gives 1 | 4 = 5. Repeated letters change
        // nothing.
        axes |= 1u << (letter - 'x');
    }
    return axes;
}

} // namespace

void BodyConstraints::Read(const Node& node, const ReadContext&) {
    node.AllowKeys({"position", "rotation"});
    position = ReadAxes(node["position"]);
    rotation = ReadAxes(node["rotation"]);
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("kinematic", &RigidBody::kinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("friction", &RigidBody::friction)
        .Field("bounciness", &RigidBody::bounciness)
        .Field("constraints", &RigidBody::constraints);
}

void RigidBody::SetKinematic(bool on) {
    kinematic = on;
    // Clears both, so that no old motion returns when the body becomes dynamic again.
    if (kinematic)
        velocity = pendingForce = Vec3(0);
}

void RigidBody::SetVelocity(const Vec3& newVelocity) {
    // Checked before the kinematic test, so a bad value throws for any body. AddImpulse passes
    // through here too.
    if (!std::isfinite(LengthSquared(newVelocity)))
        throw std::invalid_argument("a body's velocity must be finite");
    if (!kinematic)
        velocity = newVelocity;
}

void RigidBody::AddForce(const Vec3& force) {
    if (!kinematic)
        pendingForce += force;
}

Vec3 RigidBody::Position() const {
    // A pending move counts as done already, though the transform has not changed yet.
    return moveTarget ? *moveTarget : GetTransform().Position();
}

void RigidBody::OnValidate() {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0))
        throw std::invalid_argument("mass must be above 0");
}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

} // namespace engine
