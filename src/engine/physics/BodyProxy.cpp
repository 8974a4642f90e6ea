/*
 * Carries a RigidBody through each physics step and between drawn frames. BeginStep works out the
 * velocity, then either moves a body without colliders directly or hands pose and velocity to a
 * Bullet solid; EndStep reads the outcome back and keeps the last two positions. PoseForDrawing
 * shows a place between those two, and RestorePose has to undo that before the next step.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float AngularDrag = 0.05f;

/// 1 for each axis that is not frozen.
Vec3 FreeAxes(unsigned frozen) {
    return Vec3(!(frozen & BodyConstraints::X), !(frozen & BodyConstraints::Y), !(frozen & BodyConstraints::Z));
}

float KeptAfterDrag(float drag) {
    return Clamp01(1 - drag * Time::PhysicsStep);
}

} // namespace

BodyProxy::BodyProxy(RigidBody& body)
    : body(body), transform(body.GetTransform()), previous(transform.LocalPosition()), current(previous),
      shown(previous) {}

void BodyProxy::PrefetchParts() const {
    PrefetchWhole(&body);
    PrefetchWhole(&transform);
    Prefetch(solid.get());
}

void BodyProxy::ForgetShape() {
    solid.reset();
    shapeKnown = false;
}

void BodyProxy::TakeShape(Dynamics& dynamics) {
    // Set even when no collider is found, so that a body without a shape is not searched again at
    // every step.
    shapeKnown = true;
    PooledVector<ColliderProxy*> parts;
    body.GetObject().ForEachInChildren<Collider>([&](const Collider& collider) {
        // A child's collider whose proxy names another body is left to that body.
        if (ColliderProxy* part = collider.proxy; part && !collider.IsTrigger() && part->body == &body) {
            part->volume = collider.GetVolume();
            parts.push_back(part);
        }
    });
    if (parts.empty())
        return;
    // The solid takes the pose of its first part. This offset leads from object to solid in
    // BeginStep, and its inverse leads back in EndStep.
    objectToSolid = ToBullet(transform.Position(), transform.Rotation()).inverseTimes(PoseOf(parts.front()->volume));
    solid = std::make_unique<Solid>(dynamics, std::move(parts), body.mass);
    solid->Body().setFriction(body.friction);
    solid->Body().setRestitution(body.bounciness);
}

void BodyProxy::BeginStep(Dynamics& dynamics, const Vec3& gravity) {
    if (body.kinematic) {
        ForgetShape();
        if (body.moveTarget)
            transform.SetPosition(*std::exchange(body.moveTarget, std::nullopt));
        return;
    }
    if (!shapeKnown)
        TakeShape(dynamics);

    const Vec3 start = body.Position();
    body.moveTarget.reset();
    const Vec3 free = FreeAxes(body.constraints.position);
    const Vec3 acceleration =
        std::exchange(body.pendingForce, Vec3(0)) / body.mass + (body.useGravity ? gravity : Vec3(0));
    const Vec3 startVelocity = body.velocity * free;
    // The second mask takes out what force and gravity added along frozen axes.
    body.velocity = (startVelocity + acceleration * Time::PhysicsStep) * KeptAfterDrag(body.drag) * free;
    if (!solid) {
        // The mean of the two velocities follows a throw exactly, so that it lands where it was aimed.
        transform.SetPosition(start + (startVelocity + body.velocity) * (Time::PhysicsStep / 2));
        return;
    }

    btRigidBody& simulated = solid->Body();
    const btVector3 freeTurns = ToBullet(FreeAxes(body.constraints.rotation));
    simulated.setLinearFactor(ToBullet(free));
    simulated.setAngularFactor(freeTurns);
    simulated.setLinearVelocity(ToBullet(body.velocity));
    // Bullet keeps the spin from step to step, so drag is applied to its own value.
    simulated.setAngularVelocity(simulated.getAngularVelocity() * freeTurns * KeptAfterDrag(AngularDrag));
    solid->Place(ToBullet(start, transform.Rotation()) * objectToSolid);
}

void BodyProxy::EndStep() {
    if (solid) {
        const btTransform pose = solid->Body().getWorldTransform() * objectToSolid.inverse();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        // With all turning frozen the rotation is left untouched, free of rounding.
        if (body.constraints.rotation != BodyConstraints::All)
            transform.SetRotation(glm::normalize(FromBullet(pose.getRotation())));
        body.velocity = FromBullet(solid->Body().getLinearVelocity());
    }
    previous = std::exchange(current, transform.LocalPosition());
}

void BodyProxy::PoseForDrawing(float fraction) {
    // What the frame itself has moved is already where it should be seen.
    if (transform.LocalPosition() != current)
        previous = current = transform.LocalPosition();
    // From 2 to 4, a fraction of 0.25 shows 2.5.
    shown = Lerp(previous, current, fraction);
    if (shown != current)
        transform.SetLocalPosition(shown);
}

void BodyProxy::RestorePose() {
    // A transform that is no longer where it was shown was moved meanwhile, and that move wins
    // over the simulated place.
    if (transform.LocalPosition() != shown)
        previous = current = transform.LocalPosition();
    else if (shown != current)
        transform.SetLocalPosition(current);
}

} // namespace engine
