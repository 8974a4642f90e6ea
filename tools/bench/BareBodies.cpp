/*
 * Keeps a Bullet world busy with a battle's worth of shots, hurtboxes and coins, between walls
 * that never move. Each Step moves the shots and coins by hand and then lets Bullet find the
 * overlaps, while MoveEnemy places the enemies' hurtboxes from outside. A coin alternates between
 * a jump, computed here while Bullet knows nothing of it, and a flight to the hero at the origin
 * as a body in the world.
 */
#include "bench/BareBodies.h"

namespace {

// Bullet pairs two objects only when each one's group is in the other's mask. A hero's shot (group
// 8, mask 4) meets an enemy's hurtbox (group 4, mask 1 + 8), but two shots never meet.
enum Group { Default = 1, Ground = 2, Enemy = 4, HeroShot = 8, EnemyShot = 16, Coin = 32 };

constexpr float ShotSpeed = 10;
constexpr float ShotHeight = 1.2f;
constexpr float HurtboxHeight = 1.45f;
constexpr float Gravity = 20;
// As the game's coin moves: its jump as shares of the upward speed, its drag, and then its flight to the hero.
constexpr float CoinJumpSpeed = 9;
constexpr float MaxDrift = 0.25f;
constexpr float MinLift = 0.7f;
constexpr float MaxLift = 1.3f;
constexpr float CoinJumpSeconds = 0.5f;
constexpr float CoinDrag = 0.6f;
constexpr float CoinFlightSpeed = 20;
/// The coin's reach and the hero's body, side by side.
constexpr float PickupDistance = 0.8f + 0.55f;
/// Of the coin's reach above its body's centre.
constexpr float ReachRise = 0.2f;

} // namespace

BareBodies::BareBodies(const Load& load)
    : half(load.side / 2), floor({half, 0.5f, half}), wallAlongX({half, 2.5f, 0.5f}), wallAlongZ({0.5f, 2.5f, half}) {
    world.setGravity({0, -Gravity, 0});
    // Only active objects then have their bounds refreshed in a step, which spares the sleeping
    // fixtures.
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
        // Without a motion state the body's world transform is its only place, which MoveCoin
        // writes directly. A coin that fell asleep would no longer have its bounds refreshed.
        coinBodies.emplace_back(1.0f, nullptr, &coin).setActivationState(DISABLE_DEACTIVATION);
        btCollisionObject& coinReach = reaches.emplace_back();
        coinReach.setCollisionShape(&reach);
        coinReach.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Each coin begins in its jump, so neither its body nor its reach is in the world yet.
        coins.push_back(Drop());
    }
}

btCollisionObject& BareBodies::Add(std::deque<btCollisionObject>& list, btCollisionShape& shape, const btVector3& place,
                                   int group, int mask) {
    // The world keeps pointers to its objects, and a deque leaves its elements in place as it
    // grows at the end.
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
    // Keeps 2 from the middle of each wall: a side of 30 gives places from -13 to 13.
    const float reach = half - 2;
    return {whim.Range(-reach, reach), height, whim.Range(-reach, reach)};
}

void BareBodies::MoveEnemy(int index, const float* position) {
    // The height that comes in is ignored, since the hurtbox has its own. The enemies' hurtboxes
    // were added first, so an enemy's index is also its place in the list.
    hurtboxes[static_cast<std::size_t>(index)].getWorldTransform().setOrigin({position[0], HurtboxHeight, position[2]});
}

BareBodies::Flight BareBodies::Drop() {
    const btVector3 jump{whim.Range(0.0f, MaxDrift), whim.Range(MinLift, MaxLift), whim.Range(0.0f, MaxDrift)};
    return {AnyPlace(coin.getRadius()), jump * CoinJumpSpeed, CoinJumpSeconds};
}

void BareBodies::MoveCoin(std::size_t index, float seconds) {
    Flight& moving = coins[index];
    btRigidBody& body = coinBodies[index];
    // During the jump the Flight holds the coin's place and velocity; afterwards the body does.
    const btVector3 start = moving.jumpLeft > 0 ? moving.place : body.getWorldTransform().getOrigin();
    btCollisionObject& coinReach = reaches[index];
    // Distance on the ground alone counts, below 0.8 + 0.55 = 1.35. Body and reach leave the world
    // together, as they entered it, so that the next landing can add them again.
    if (moving.jumpLeft <= 0 && btVector3(start.x(), 0, start.z()).length() < PickupDistance) {
        world.removeRigidBody(&body);
        world.removeCollisionObject(&coinReach);
        moving = Drop();
        return;
    }
    const btVector3 before = moving.jumpLeft > 0 ? moving.velocity : body.getLinearVelocity();
    // Drag takes a share of the speed: a step of 1/60 s leaves 0.99 of it. The floor of 0 keeps a
    // long step from turning the coin round.
    moving.velocity = (before + btVector3(0, -Gravity * seconds, 0)) * std::max(0.0f, 1 - CoinDrag * seconds);
    if (moving.jumpLeft > 0) {
        // The mean of the old and new velocity carries the coin through the step.
        moving.place = start + (before + moving.velocity) * (seconds / 2);
        if ((moving.jumpLeft -= seconds) <= 0) {
            body.getWorldTransform().setOrigin(moving.place);
            world.addRigidBody(&body, Coin, Default | Ground);
            coinReach.getWorldTransform().setOrigin(moving.place + btVector3(0, ReachRise, 0));
            world.addCollisionObject(&coinReach, Coin, Default | Ground);
        }
        return;
    }
    const btVector3 toHero = btVector3(0, 0, 0) - start;
    const float stride = CoinFlightSpeed * seconds;
    // A step of 1/60 s covers a third of a metre. The last stride ends at the hero instead of past
    // him, and a coin already there is never normalized, which would divide by zero.
    body.getWorldTransform().setOrigin(toHero.length() <= stride ? btVector3(0, 0, 0)
                                                                 : start + toHero.normalized() * stride);
    body.setLinearVelocity(moving.velocity);
    coinReach.getWorldTransform().setOrigin(body.getWorldTransform().getOrigin() + btVector3(0, ReachRise, 0));
}

void BareBodies::Step(float seconds) {
    for (btCollisionObject& flying : shots) {
        btTransform& pose = flying.getWorldTransform();
        const btVector3 next = pose * btVector3(0, 0, ShotSpeed * seconds);
        // The larger of the two distances tests against the square ground. A shot that leaves it
        // starts at a new place with its old heading, as only the origin changes.
        pose.setOrigin(std::max(std::abs(next.x()), std::abs(next.z())) < half ? next : AnyPlace(ShotHeight));
    }
    for (std::size_t i = 0; i < coins.size(); ++i)
        MoveCoin(i, seconds);
    // With no substeps allowed, Bullet takes a single step of exactly this length instead of
    // saving up time for fixed ones.
    world.stepSimulation(seconds, 0);
}
