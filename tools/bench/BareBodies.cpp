#include "bench/BareBodies.h"

namespace {

enum Group { Default = 1, Ground = 2, Enemy = 4, HeroShot = 8, EnemyShot = 16, Coin = 32 };

constexpr float ShotSpeed = 10;
constexpr float ShotHeight = 1.2f;
constexpr float HurtboxHeight = 1.45f;
constexpr float CoinJumpSpeed = 9;
/// So that each jumps about once a second, as often as the game's coins are replaced.
constexpr std::size_t StepsBetweenJumps = 50;

} // namespace

BareBodies::BareBodies(const Load& load)
    : half(load.side / 2), floor({half, 0.5f, half}), wallAlongX({half, 2.5f, 0.5f}), wallAlongZ({0.5f, 2.5f, half}) {
    world.setGravity({0, -20, 0});
    world.setForceUpdateAllAabbs(false);
    Add(fixtures, floor, {0, -0.5f, 0}, Ground, Coin);
    for (const float side : {-half, half}) {
        Add(fixtures, wallAlongX, {0, 2, side}, Default, Coin | EnemyShot | Enemy);
        Add(fixtures, wallAlongZ, {side, 2, 0}, Default, Coin | EnemyShot | Enemy);
    }

    // The hero's comes last.
    for (int i = 0; i < load.enemies; ++i)
        Add(hurtboxes, hurtbox, AnyPlace(HurtboxHeight), Enemy, Default | HeroShot);
    Add(hurtboxes, hurtbox, {0, HurtboxHeight, 0}, Default, Coin | EnemyShot | Enemy);
    for (int i = 0; i < load.shots; ++i) {
        const bool isHeros = i < load.heroShots;
        Add(shots, shot, AnyPlace(ShotHeight), isHeros ? HeroShot : EnemyShot, isHeros ? Enemy : Default)
            .getWorldTransform()
            .setRotation({{0, 1, 0}, whim.Range(0.0f, SIMD_2_PI)});
    }
    for (int i = 0; i < load.coins; ++i) {
        btRigidBody& body = coins.emplace_back(1.0f, nullptr, &coin);
        body.getWorldTransform().setOrigin(AnyPlace(coin.getRadius()));
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body, Coin, Default | Ground);
    }
}

btCollisionObject& BareBodies::Add(std::deque<btCollisionObject>& list, btCollisionShape& shape, const btVector3& place,
                                   int group, int mask) {
    btCollisionObject& object = list.emplace_back();
    object.setCollisionShape(&shape);
    object.getWorldTransform().setOrigin(place);
    if (&list == &fixtures)
        object.setActivationState(ISLAND_SLEEPING);
    else
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addCollisionObject(&object, group, mask);
    return object;
}

btVector3 BareBodies::AnyPlace(float height) {
    const float reach = half - 2;
    return {whim.Range(-reach, reach), height, whim.Range(-reach, reach)};
}

void BareBodies::MoveEnemy(int index, const float* position) {
    hurtboxes[static_cast<std::size_t>(index)].getWorldTransform().setOrigin({position[0], HurtboxHeight, position[2]});
}

void BareBodies::Step(float seconds) {
    for (btCollisionObject& flying : shots) {
        btTransform& pose = flying.getWorldTransform();
        const btVector3 next = pose * btVector3(0, 0, ShotSpeed * seconds);
        pose.setOrigin(std::max(std::abs(next.x()), std::abs(next.z())) < half ? next : AnyPlace(ShotHeight));
    }
    for (std::size_t i = 0; i < coins.size() / StepsBetweenJumps; ++i)
        coins[nextCoin++ % coins.size()].setLinearVelocity(
            {whim.Range(-2.0f, 2.0f), CoinJumpSpeed, whim.Range(-2.0f, 2.0f)});
    world.stepSimulation(seconds, 0);
}
