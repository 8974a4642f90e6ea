/*
 * Flies a shot and turns its trigger contacts into damage, pushes, bounces and an ending. Init
 * takes the body, starts the lifetime and settles the owner; from then on physics steps carry
 * straight shots forward. OnTriggerEnter sorts each contact and hands it to PropCollision,
 * HitActor or DestroyProjectile. The list of damaged actors and the bounce count steer where the
 * shot goes next, and the ended flag closes it to further contacts.
 */
#include "battle/weapons/Projectile.h"

#include "battle/Tags.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/Environment.h"
#include "battle/level/Spawner.h"
#include "battle/level/Waypoint.h"
#include "battle/world/OnTriggerEvents.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/base/Scratch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "library/RigidbodyExt.h"
#include "library/Vector.h"

#include <algorithm>

using namespace engine;
using namespace KestroLibrary;

namespace {
// A collider with one of these tags is dropped before the actor lookup, even when it hangs below
// an actor.
constexpr std::array UnnoticedTags{Tags::EnemyHitbox, Tags::AttackHitbox, Tags::Pickup, Tags::Laser, Tags::Hazard};
// Counts colliders, not actors.
constexpr std::size_t MaxBlastColliders = 100;
/// Keeps a lob's marker clear of the floor.
constexpr float IndicatorLift = 0.05f;

/// Triggers that belong to the level's workings, and other shots, stop nothing.
bool IsIntangible(const Collider& collider) {
    return collider.GetInParents<Waypoint>() || collider.GetInParents<Spawner>() ||
           collider.GetInParents<OnTriggerEvents>() || collider.GetInParents<Projectile>();
}
} // namespace

void Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("forcePlayerOwn", &Projectile::forcePlayerOwn)
        .Field("owner", &Projectile::owner)
        .Field("speed", &Projectile::speed)
        .Limit(FieldLimit::Positive)
        .Field("lobProjectile", &Projectile::lobProjectile)
        .Field("initOnStart", &Projectile::initOnStart)
        .Field("damageMultiplier", &Projectile::damageMultiplier)
        .Field("knockback", &Projectile::knockback)
        .Field("killTime", &Projectile::killTime)
        .Limit(FieldLimit::NotNegative)
        .Field("physicsForce", &Projectile::physicsForce)
        .Field("isPiercing", &Projectile::isPiercing)
        .Field("ignoreEnemies", &Projectile::ignoreEnemies)
        .Field("ignorePlayer", &Projectile::ignorePlayer)
        // Always written, for a line dropped would change without a word what a shot passes through.
        .Required("destroyOnMiscContact", &Projectile::destroyOnMiscContact)
        .Required("destroyOnEnemyContact", &Projectile::destroyOnEnemyContact)
        .Field("audioEvent", &Projectile::audioEvent)
        .Field("hitVFX", &Projectile::hitVFX)
        .Field("spawnOnEnemy", &Projectile::spawnOnEnemy)
        .Field("areaOfEffect", &Projectile::areaOfEffect)
        .Field("areaOfEfectRadius", &Projectile::areaOfEfectRadius)
        .Limit(FieldLimit::NotNegative)
        .Field("whatCanHit", &Projectile::whatCanHit)
        .Field("aoeIndicator", &Projectile::aoeIndicator)
        .Field("bounces", &Projectile::bounces)
        .Field("bounceSearchRadius", &Projectile::bounceSearchRadius)
        .Limit(FieldLimit::NotNegative)
        .Field("uniqueBounces", &Projectile::uniqueBounces)
        .Operation("DestroyProjectile", &Projectile::DestroyProjectile);
}

void Projectile::OnValidate() {
    // The marker is instantiated without a check, and killTime serves as the flight time of the
    // lob, so it can't be 0.
    if (lobProjectile && (!aoeIndicator || killTime <= 0))
        throw std::invalid_argument("A lob needs an aoeIndicator and a killTime above 0");
}

void Projectile::OnEnable() {
    if (audioEvent)
        audioEvent->Play();
}

void Projectile::OnStart() {
    if (initOnStart)
        Init();
}

void Projectile::Init(const Vec3& targetPos) {
    environment = Torvane::Environment::Current();
    rb = Get<RigidBody>();
    firedAt = Time::Now();
    // Running out of time ends a shot through the same path as a hit. A lob's flight lasts just as
    // long, so its blast goes off where it lands.
    if (killTime > 0)
        Timers::After(*this, killTime, [this] { DestroyProjectile(); });
    // Setting the owner again, even to itself, records the attack damage of an owner that came
    // from content and did not pass through SetOwner.
    SetOwner(forcePlayerOwn ? Ref<Actor>(Player::Instance->ActorHero()) : owner);
    if (lobProjectile && !IsZero(targetPos))
        LobProjectileAtTarget(targetPos);
}

void Projectile::SetOwner(Ref<Actor> actor) {
    owner = actor;
    // Clearing the owner keeps the last recorded damage.
    if (owner)
        damageWhenFired = owner->AttackDamage();
}

void Projectile::SetForcePlayerOwn(bool value) {
    forcePlayerOwn = value;
    if (forcePlayerOwn)
        SetOwner(Player::Instance->ActorHero());
}

void Projectile::LobProjectileAtTarget(const Vec3& targetPos) {
    lobTarget = targetPos;
    RigidbodyExt::ImpulseToLandOn(*rb, targetPos, killTime);
    Destroy(Instantiate(*aoeIndicator, targetPos + WorldUp * IndicatorLift, FromEuler({90, 0, 0})), killTime);
}

Vec3 Projectile::Velocity() const {
    // There is no body before Init. Afterwards the sum covers both ways of moving: a body velocity
    // of 1 straight ahead and a speed of 10 make 11.
    if (!rb)
        return Vec3(0);
    return rb->Velocity() + (FliesStraight() ? GetTransform().Forward() * speed : Vec3(0));
}

float Projectile::TimeLeft() const {
    return killTime > 0 ? firedAt + killTime - Time::Now() : std::numeric_limits<float>::infinity();
}

void Projectile::OnPhysicsStep() {
    if (FliesStraight())
        rb->MovePosition(rb->Position() + GetTransform().Forward() * (speed * Time::PhysicsStep));
}

void Projectile::OnTriggerEnter(Collider& other) {
    const SceneObject& touched = other.GetObject();
    if (ended || !other.IsTrigger() || std::ranges::count(UnnoticedTags, std::string_view(touched.Tag())) > 0)
        return;
    if (touched.HasTag(Tags::Prop))
        PropCollision(other);
    // Ignored targets return before the contact tests below, so the shot flies on through them
    // whatever its destroy flags say.
    if ((ignoreEnemies && touched.HasTag(Tags::Enemy)) || (ignorePlayer && Player::Of(other)))
        return;

    Actor* actor = other.GetInParents<Actor>();
    if (owner == actor)
        return;
    // A direct hit needs an owner that is still there; without one, an actor is passed by.
    if (actor && owner)
        HitActor(*actor);
    else if (!actor && destroyOnMiscContact && !IsIntangible(other))
        DestroyProjectile();
}

void Projectile::HitActor(Actor& actor) {
    // Actors already damaged are passed without a second hit, until OnDisable clears the list.
    if (HasDamaged(actor))
        return;
    // A shot with a blast does nothing to the actor here; the contact can only end it below, and
    // the blast then does the damage.
    if (!areaOfEffect) {
        if (hitVFX)
            Instantiate(*hitVFX, spawnOnEnemy ? actor.Position() + WorldUp : GetTransform().Position());
        // The push comes first, so that a killing blow throws the body before it dies.
        if (knockback > 0)
            ForcePushActor(actor);
        actor.ReceiveDamage(Damage());
        actor.SetLastHit(owner);
        damagedActors.emplace_back(actor);
        if (bounces >= 1 && !isPiercing)
            Bounce();
    }
    // With bounces at 2, the first and second hits raise the count to 1 and 2 and the shot goes
    // on; the third raises it to 3 and ends it. Bounce may have ended the shot already, in which
    // case the second call returns at once.
    if (destroyOnEnemyContact || (bounces >= 1 && bounceCount > bounces))
        DestroyProjectile();
}

void Projectile::PropCollision(const Collider& prop) {
    if (physicsForce > 0)
        ForceToRB(prop.GetInParents<RigidBody>());
    if (destroyOnMiscContact)
        Destroy(GetObject());
}

void Projectile::ForceToRB(RigidBody* body) const {
    if (body)
        body->AddImpulse(Vector::DirectionTo(GetTransform().Position(), body->Position()) * physicsForce);
}

void Projectile::ForcePushActor(Actor& actor) const {
    actor.KnockBack(GetTransform().Position(), knockback);
}

std::vector<Enemy*> Projectile::GetActorsWithinRadius(const Vec3& origin, float radius) const {
    if (!environment)
        return {};
    std::vector<Enemy*> found = environment->LivingEnemiesWithin(origin, radius);
    // The enemy just hit is the nearest of all and would otherwise be picked again.
    if (!damagedActors.empty())
        std::erase(found, damagedActors.back().Get());
    // Nearest first; squared distances give the same order without a square root.
    std::ranges::stable_sort(found, {}, [&](const Enemy* enemy) { return Vector::DistSqr(origin, enemy->Position()); });
    return found;
}

void Projectile::Bounce() {
    ++bounceCount;
    const Vec3 position = GetTransform().Position();
    const std::vector<Enemy*> candidates = GetActorsWithinRadius(position, bounceSearchRadius);
    // No enemy in reach, or no environment to ask, ends the shot here.
    if (candidates.empty())
        return DestroyProjectile();

    // Say the nearest candidate, at 2 units, is already damaged and another at 4 is not. With
    // uniqueBounces the shot turns to the one at 4, otherwise to the one at 2. When all are
    // damaged, both settings take the nearest.
    const auto unhit = std::ranges::find_if(candidates, [this](const Enemy* enemy) { return !HasDamaged(*enemy); });
    const Enemy* next = uniqueBounces && unhit != candidates.end() ? *unhit : candidates.front();
    // Turning is enough to redirect a straight shot, which moves along its forward axis. Aiming at
    // its own height keeps the flight level.
    GetTransform().LookAt(Vector::WithY(next->Position(), position.y));
}

void Projectile::DestroyProjectile() {
    if (ended || !GetObject().IsActive())
        return;
    // Set before the effect and the blast, so that nothing they set off can end the shot a second
    // time.
    ended = true;
    // A shot that has bounced showed its effect at its hits and ends without another.
    if (hitVFX && bounceCount == 0)
        Instantiate(*hitVFX, GetTransform().Position());
    if (areaOfEffect)
        Blast();
    Destroy(GetObject());
}

void Projectile::Blast() {
    Scratch<Collider*> caught;
    // The layer mask alone chooses what is caught: the owner, the ignore flags and the actors
    // already damaged play no part.
    Physics::OverlapSphere(GetTransform().Position(), areaOfEfectRadius, whatCanHit, *caught);
    caught->resize(std::min(caught->size(), MaxBlastColliders));
    for (const Collider* collider : *caught) {
        if (Actor* actor = collider->GetInParents<Actor>()) {
            actor->ReceiveDamage(Damage());
            actor->SetLastHit(owner);
            ForcePushActor(*actor);
        } else if (collider->GetObject().HasTag(Tags::Prop)) {
            ForceToRB(collider->Get<RigidBody>());
        }
    }
}

bool Projectile::HasDamaged(const Actor& actor) const {
    return std::ranges::any_of(damagedActors, [&](const Ref<Actor>& damaged) { return damaged == &actor; });
}

int Projectile::Damage() const {
    // Follows the owner's present attack damage while it exists, then falls back on the recorded
    // value. An attack of 10 with a multiplier of 1.5 deals 15 either way.
    return RoundToInt(damageMultiplier * static_cast<float>(owner ? owner->AttackDamage() : damageWhenFired));
}
