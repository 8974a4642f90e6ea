#include "engine/physics/PhysicsModule.h"

#include "engine/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PositionConstraint.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void InstallPhysics(Engine& engine) {
    RegisterTypes<PhysicsSettings, BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody,
                  PositionConstraint>();
    // physics.yaml is read as the run starts, so that a slip in it stops the start once, with its place.
    PhysicsWorld::Current();
    engine.At(Phase::Input, [] { PhysicsWorld::Current().BeginFrame(); });
    engine.At(Phase::Physics, [] { PhysicsWorld::Current().Step(); });
    engine.At(Phase::Animation, PositionConstraint::ApplyAll);
    engine.At(Phase::Effects, [] { PhysicsWorld::Current().PoseForDrawing(); });
}

} // namespace engine
