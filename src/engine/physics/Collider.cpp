/*
 * Ties colliders to the current PhysicsWorld and works out their shapes in world space. Enabling
 * adds a collider and disabling removes it; between the two, changed fields and layers are passed
 * on through `proxy`. Volumes are computed afresh from the transform at each call, so nothing here
 * has to be kept in step with it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("trigger", &Collider::trigger).Field("center", &Collider::center);
}

RigidBody* Collider::AttachedBody() const {
    return GetInParents<RigidBody>();
}

// Without a proxy the collider is not in the world, and there is nothing to reshape.
void Collider::OnFieldsChanged() {
    if (proxy)
        PhysicsWorld::Current().Reshape(*proxy);
}

Volume Collider::RoundVolume(float radius, float height) const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    // A capsule's y scale stretches its line, not its radius; a sphere, which comes with height 0,
    // takes the largest of all three scales.
    const float worldRadius = radius * std::max({scale.x, scale.z, height > 0 ? 0 : scale.y});
    // Height 2 and radius 0.5 at scale 1 leave a half line of 0.5. A capsule no taller than it is
    // wide comes out as 0, a sphere.
    const float halfLine = std::max(0.0f, height * scale.y / 2 - worldRadius);
    return {transform.TransformPoint(center), transform.Rotation(), {0, halfLine, 0}, worldRadius};
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnLayerChanged() {
    if (proxy)
        PhysicsWorld::Current().Relayer(*proxy);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Extends<Collider>().Field("size", &BoxCollider::size).Limit(FieldLimit::NotNegative);
}

Volume BoxCollider::GetVolume() const {
    const Transform& transform = GetTransform();
    // A mirrored object has a negative scale, but half extents must not be: size 2 at scale -3
    // gives 3.
    return {.center = transform.TransformPoint(Center()),
            .rotation = transform.Rotation(),
            .extents = glm::abs(size * transform.WorldScale()) * 0.5f,
            .isBox = true};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Extends<Collider>().Field("radius", &SphereCollider::radius).Limit(FieldLimit::Positive);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Limit(FieldLimit::Positive)
        .Field("height", &CapsuleCollider::height)
        .Limit(FieldLimit::NotNegative);
}

} // namespace engine
