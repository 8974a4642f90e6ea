#pragma once

#include "bench/Load.h"
#include "engine/math/Random.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <vector>

/// A crowded battle as Bullet alone sees it: shots and hurtboxes as triggers, and coins that jump out, fly to the hero
/// once they have landed and start again elsewhere when they reach it, as the game's are picked up and replaced. Once
/// its jump is over, a coin has its reach too, a trigger that moves with it. Pairs that the game's layers keep apart
/// are filtered out here too, and nothing is made or destroyed on the way.
class BareBodies {
public:
    explicit BareBodies(const Load& load);

    void MoveEnemy(int index, const float* position);
    void Step(float seconds);

private:
    /// One that has just dropped. Bullet only sees it once its jump is over.
    struct Flight {
        btVector3 place;
        btVector3 velocity;
        float jumpLeft; ///< Seconds.
    };

    btCollisionObject& Add(std::deque<btCollisionObject>& list, btCollisionShape& shape, const btVector3& place,
                           int group, int mask);
    btVector3 AnyPlace(float height);
    Flight Drop();
    void MoveCoin(std::size_t index, float seconds);

    float half;
    engine::Generator whim{1};
    btBoxShape floor, wallAlongX, wallAlongZ;
    btSphereShape shot{0.3f}, coin{0.2f}, reach{0.8f};
    btCapsuleShape hurtbox{0.9f, 1.1f};
    std::deque<btCollisionObject> fixtures, hurtboxes, shots;
    std::deque<btRigidBody> coinBodies;
    std::deque<btCollisionObject> reaches; ///< Of the coins, by the same index.
    std::vector<Flight> coins;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
