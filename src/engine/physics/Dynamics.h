#pragma once

#include "engine/base/Pooled.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/PhysicsSettings.h"

#include <vector>

namespace engine {

struct ColliderProxy;

/// Bullet's world of things that block one another. Triggers never enter it.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);

    void Step();
    /// Adds to `touching` the colliders that touched in the last step; a pair may be listed more than once.
    void Touching(std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& touching);

private:
    friend class Solid;

    const PhysicsSettings& settings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// Solid colliders that move as one, in Bullet's world for as long as it exists. It has the pose and the layer of the
/// first of them.
class Solid : public Pooled {
public:
    /// A mass of 0 makes it a fixture, which only Place moves.
    Solid(Dynamics& dynamics, PooledVector<ColliderProxy*> parts, float mass);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    btRigidBody& Body() { return *body; }
    void Place(const btTransform& pose);
    /// By the index that a contact point carries.
    ColliderProxy* Part(int index) const { return parts[parts.size() == 1 ? 0 : index]; }

private:
    btDiscreteDynamicsWorld& world;
    PooledVector<ColliderProxy*> parts;
    PooledVector<std::unique_ptr<btCollisionShape>> shapes; ///< The last is the whole.
    std::unique_ptr<btRigidBody> body;
};

} // namespace engine
