#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PositionConstraint.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Vec3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return PhysicsWorld::Current().Overlapping(Volume::Sphere(center, radius), layers);
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask layers) {
    return !OverlapSphere(center, radius, layers).empty();
}

void InstallPhysics(Engine& engine) {
    RegisterTypes<PhysicsSettings, BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody,
                  PositionConstraint>();
    engine.At(Phase::Input, [] { PhysicsWorld::Current().BeginFrame(); });
    engine.At(Phase::Physics, [] { PhysicsWorld::Current().Step(); });
    engine.At(Phase::Animation, PositionConstraint::ApplyAll);
    engine.At(Phase::Effects, [] { PhysicsWorld::Current().PoseForDrawing(); });
}

} // namespace engine
