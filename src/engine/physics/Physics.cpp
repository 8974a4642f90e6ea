/*
 * Passes each question on to the current PhysicsWorld and keeps no state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    OverlapSphere(center, radius, layers, found);
    return found;
}

// Nothing here empties `found`, so a caller that reuses a list must clear it first.
void Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    PhysicsWorld::Current().Overlapping(Volume::Sphere(center, radius), layers, found);
}

// Only asks whether there is an overlap, so it needs no list.
bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask layers) {
    return PhysicsWorld::Current().IsAnyOverlapping(Volume::Sphere(center, radius), layers);
}

} // namespace engine
