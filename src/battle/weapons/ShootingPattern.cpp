/*
 * Repeats volleys of projectiles in a routine without end. The routine starts from OnStart, Init
 * or StartShootingHelper, and Shoot picks single fire or bursts by shootAll. Both modes wrap
 * Volley in the holder's attack pose, and Volley spreads its shots over the sweep and hands each
 * to Fire. Turn can swing the whole pattern between volleys.
 */
#include "battle/weapons/ShootingPattern.h"

#include "battle/SpawnLimit.h"
#include "battle/actors/Enemy.h"
#include "battle/weapons/Projectile.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {
/// Seconds that the holder gets to wind up before a volley, and to settle after it.
constexpr float PoseSeconds = 0.25f;
constexpr float ShotLifetime = 3;
} // namespace

void ShootingPattern::Describe(TypeBuilder<ShootingPattern>& type) {
    type.Field("projectile", &ShootingPattern::projectile)
        .Field("owner", &ShootingPattern::owner)
        .Field("numberOfProjectiles", &ShootingPattern::numberOfProjectiles)
        .Field("angleAmount", &ShootingPattern::angleAmount)
        .Field("pauseTime", &ShootingPattern::pauseTime)
        .Limit(FieldLimit::NotNegative)
        .Field("timeBetweenShots", &ShootingPattern::timeBetweenShots)
        .Field("doReverse", &ShootingPattern::doReverse)
        .Field("shootAll", &ShootingPattern::shootAll)
        .Field("doRotate", &ShootingPattern::doRotate)
        .Field("rotationAmount", &ShootingPattern::rotationAmount)
        .Field("burstTime", &ShootingPattern::burstTime)
        .Limit(FieldLimit::NotNegative)
        .Field("burstAmount", &ShootingPattern::burstAmount)
        .Limit(FieldLimit::Positive)
        .Field("selfStart", &ShootingPattern::selfStart)
        .Field("shootingDuration", &ShootingPattern::shootingDuration)
        .Limit(FieldLimit::NotNegative)
        .Operation("StartShootingHelper", &ShootingPattern::StartShootingHelper);
}

void ShootingPattern::OnValidate() {
    RequireWithinSpawnLimit("numberOfProjectiles", numberOfProjectiles);
}

void ShootingPattern::OnStart() {
    if (!selfStart)
        return;
    owner = GetInParents<Actor>();
    // StartShootingHelper may have run before this, and a second routine would double the shots.
    if (!shootingStarted)
        StartRoutine(Shoot());
}

void ShootingPattern::Init(Actor& newOwner, Ref<Projectile> proj) {
    owner = newOwner;
    projectile = proj;
    StartRoutine(Shoot());
}

void ShootingPattern::StartShootingHelper() {
    if (shootingStarted)
        return;
    // Ends the routine of an earlier start, so only one loop fires.
    StopAllRoutines();
    StartRoutine(Shoot());
    shootingStarted = true;
    Timers::After(*this, shootingDuration, [this] { shootingStarted = false; });
}

Routine ShootingPattern::Shoot() {
    startPoint = GetTransform().LocalPosition();
    while (true) {
        while (!shootAll)
            co_await ShootSingly();
        while (shootAll)
            co_await ShootInBursts();
        // Reached when shootAll is switched off during burst fire; the loop then returns to single
        // shots a frame later.
        co_await NextFrame();
    }
}

Routine ShootingPattern::ShootSingly() {
    if (Enemy* holder = EnemyHolder())
        holder->PrepareAttack();
    co_await Volley();
    // The holder is looked up again, because it may have gone during the volley.
    if (Enemy* holder = EnemyHolder())
        holder->StopAttack();
    co_await Seconds(PoseSeconds);
    Turn();
}

Routine ShootingPattern::ShootInBursts() {
    if (Enemy* holder = EnemyHolder(); holder && currentBursts <= 0)
        holder->PrepareAttack();
    co_await Volley();
    // With a burstAmount of 3, the first two volleys turn the pattern and return, leaving the
    // holder in its pose. The third releases it, resets the count and waits out burstTime.
    if (++currentBursts < burstAmount) {
        Turn();
        co_return;
    }
    if (Enemy* holder = EnemyHolder())
        holder->StopAttack();
    co_await Seconds(PoseSeconds);
    currentBursts = 0;
    co_await Seconds(burstTime);
}

Routine ShootingPattern::Volley() {
    // A self-started pattern fires without the wind-up.
    if (!selfStart)
        co_await Seconds(PoseSeconds);
    co_await SpawnProjectiles(numberOfProjectiles, timeBetweenShots);
    co_await Seconds(pauseTime);
}

Routine ShootingPattern::SpawnProjectiles(int count, float interval) {
    // Keeps the division below from a zero count.
    if (count <= 0)
        co_return;
    // Dividing by the count leaves out the far edge: 90 degrees and 3 shots from yaw 0 give 0, 30
    // and 60, and a full circle does not fire twice in its first direction. With doReverse the
    // sweep goes 0, 30, 60, 90, 60, 30.
    const float step = angleAmount / static_cast<float>(count);
    float yaw = GetTransform().EulerAngles().y;
    for (int shot = 0; shot < (doReverse ? 2 * count : count); ++shot) {
        Fire(yaw);
        yaw += shot < count ? step : -step;
        if (!shootAll)
            co_await Seconds(interval);
    }
}

void ShootingPattern::Fire(float yaw) {
    // The farther ahead of its holder the pattern sits, the less speed it adds to the shot's own.
    const Vec3 fan = Normalized(Vec3(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)), -startPoint.z));
    // The fan's second part is the cosine and becomes world z. At yaw 90, a start z of 0 gives (1,
    // 0, 0), and a start z of 1 about (0.71, 0, 0).
    const Vec3 velocity(fan.x, 0, fan.y);
    Projectile& shot = Instantiate(*projectile, GetTransform().Position(), LookRotation(velocity));
    shot.Require<RigidBody>().SetVelocity(velocity);
    shot.SetOwner(owner);
    shot.Init();
    // A cap beside the projectile's own lifetime. It removes the object directly, without the
    // effect or blast of DestroyProjectile.
    Destroy(shot.GetObject(), ShotLifetime);
}

void ShootingPattern::Turn() {
    if (doRotate)
        GetTransform().Rotate(WorldUp * rotationAmount);
}

Enemy* ShootingPattern::EnemyHolder() const {
    // Null for a holder that is no Enemy, or for none, and the callers then skip the attack pose.
    return dynamic_cast<Enemy*>(owner.Get());
}
