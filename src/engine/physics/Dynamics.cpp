#include "engine/physics/Dynamics.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

const Solid& SolidOf(const btCollisionObject* object) {
    return *static_cast<const Solid*>(object->getUserPointer());
}

} // namespace

Dynamics::Dynamics(const PhysicsSettings& settings) : settings(settings) {
    world.setGravity({0, 0, 0}); // Each body adds its own.
    world.setForceUpdateAllAabbs(false);
    // Bodies that have sunk into one another are parted without gaining speed, or every landing would be a hop.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // They rest slightly sunk, so that their contact does not come and go.
    world.getSolverInfo().m_linearSlop = 0.005f;
}

void Dynamics::Step() {
    world.stepSimulation(Time::PhysicsStep, 0);
}

void Dynamics::Touching(std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& touching) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0)
            touching.emplace_back(SolidOf(manifold.getBody0()).Part(manifold.getContactPoint(0).m_index0),
                                  SolidOf(manifold.getBody1()).Part(manifold.getContactPoint(0).m_index1));
    }
}

Solid::Solid(Dynamics& dynamics, PooledVector<ColliderProxy*> solidParts, float mass)
    : world(dynamics.world), parts(std::move(solidParts)) {
    const btTransform pose = PoseOf(parts.front()->volume);
    for (const ColliderProxy* part : parts)
        shapes.push_back(ShapeOf(part->volume));
    if (parts.size() > 1) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts.size(); ++i)
            whole->addChildShape(pose.inverseTimes(PoseOf(parts[i]->volume)), shapes[i].get());
        shapes.push_back(std::move(whole));
    }

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get());
    shapes.back()->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = pose;
    // Bullet multiplies the two sides' values, so against a fixture the body's own apply.
    info.m_friction = info.m_restitution = 1;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    // A sleeping body would not notice its floor rising or going.
    if (mass > 0)
        body->setActivationState(DISABLE_DEACTIVATION);

    const int layer = parts.front()->layer;
    world.addRigidBody(body.get(), static_cast<int>(LayerMask::Only(layer).bits),
                       static_cast<int>(dynamics.settings.MetBy(layer).bits));
}

Solid::~Solid() {
    world.removeRigidBody(body.get());
}

void Solid::Place(const btTransform& pose) {
    body->setCenterOfMassTransform(pose);
    if (body->isStaticObject())
        world.updateSingleAabb(body.get());
}

} // namespace engine
