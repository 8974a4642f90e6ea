/*
 * Holds what an agent wants, while NavWorld does the walking: SetDestination only stores a point
 * of the mesh, and NavWorld plans the path when it next steers the agent. Enabling puts the agent
 * on the world's list; IsOnMesh or the next steering joins it to the crowd.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWorld.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// How far from the mesh a destination may lie.
constexpr float DestinationReach = 100;

} // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed)
        .Limit(FieldLimit::NotNegative)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Limit(FieldLimit::Positive)
        .Field("turnsItself", &NavAgent::turnsItself)
        .Field("halted", &NavAgent::halted);
}

Vec3 NavAgent::Destination() const {
    return destination ? *destination : GetTransform().Position();
}

void NavAgent::SetDestination(const Vec3& point) {
    if (!IsOnMesh())
        return;
    if (const std::optional<Vec3> onMesh = NavMesh::NearestPoint(point, DestinationReach))
        destination = onMesh;
}

void NavAgent::Warp(const Vec3& point) {
    GetTransform().SetPosition(point);
    // Recorded as its own move, so that the next Steer does not take the jump for being carried.
    lastPosition = point;
    carried = false;
    destination.reset();
    NavWorld::Current().Leave(*this);
}

bool NavAgent::IsOnMesh() {
    return IsActiveAndEnabled() && (carried || NavWorld::Current().Join(*this));
}

void NavAgent::OnEnable() {
    Transform& transform = GetTransform();
    // Without the vertical part of its forward direction the object starts upright.
    transform.SetRotation(LookRotation(transform.Forward() * Vec3(1, 0, 1)));
    carried = false;
    NavWorld::Current().Add(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Current().Remove(*this);
}

} // namespace engine
