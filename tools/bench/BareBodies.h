#pragma once

#include "bench/Load.h"
#include "engine/math/Random.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

/// A crowded battle as Bullet alone sees it: shots and hurtboxes as triggers, and coins that jump and land. Pairs that
/// the game's layers keep apart are filtered out here too, and nothing is made or destroyed on the way.
class BareBodies {
public:
    explicit BareBodies(const Load& load);

    void MoveEnemy(int index, const float* position);
    void Step(float seconds);

private:
    btCollisionObject& Add(std::deque<btCollisionObject>& list, btCollisionShape& shape, const btVector3& place,
                           int group, int mask);
    btVector3 AnyPlace(float height);

    float half;
    engine::Generator whim{1};
    btBoxShape floor, wallAlongX, wallAlongZ;
    btSphereShape shot{0.3f}, coin{0.2f};
    btCapsuleShape hurtbox{0.9f, 1.1f};
    std::deque<btCollisionObject> fixtures, hurtboxes, shots;
    std::deque<btRigidBody> coins;
    std::size_t nextCoin = 0;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
