/*
 * Drives a beam weapon through an endless round of resting, aiming, charging and firing. Init
 * supplies the owner and the length and starts Cycle, which awaits Aim and Fire in turn. Enter
 * shows the parts that belong to each phase, and Cast measures the same ray for the aiming line
 * and for the beam.
 */
#include "battle/weapons/Laser.h"

#include "battle/Tags.h"
#include "battle/actors/Enemy.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
constexpr float LeadSeconds = 0.3f;
constexpr float ChargeSeconds = 0.5f;
constexpr float TickSeconds = 0.25f;
constexpr int TickDamage = 2;
constexpr LayerMask DefaultLayer = LayerMask::Only(0);
constexpr int LineStart = 0;
constexpr int LineEnd = 1;

bool IsEnemy(const Actor& actor) {
    return dynamic_cast<const Enemy*>(&actor) != nullptr;
}
} // namespace

void Laser::Describe(TypeBuilder<Laser>& type) {
    type.Required("laserObj", &Laser::laserObj)
        .Required("castObj", &Laser::castObj)
        .Required("telegraphLine", &Laser::telegraphLine)
        .Field("telegraphTime", &Laser::telegraphTime)
        .Limit(FieldLimit::NotNegative)
        .Field("laserTime", &Laser::laserTime)
        .Limit(FieldLimit::Positive)
        .Field("pauseTime", &Laser::pauseTime)
        .Limit(FieldLimit::NotNegative);
}

void Laser::Init(Actor& newOwner) {
    if (newOwner.CombatRangeProfiles().empty())
        throw std::out_of_range("A laser takes its length from its owner's first combat profile");
    // Owner and length are set before the routine starts, because Cycle works on both. The length
    // is read once, so a later change to the profile does not reach the beam.
    owner = newOwner;
    laserLenght = newOwner.CombatRangeProfiles().front().MAXRange();
    StartRoutine(Cycle());
}

Routine Laser::Cycle() {
    const Ref<Enemy> holder = dynamic_cast<Enemy*>(owner.Get());
    co_await Seconds(pauseTime);
    // Kept before the loop first sets the speed to 0; each round puts this value back.
    const float turnSpeed = owner->RotationSpeed();
    while (true) {
        if (holder)
            holder->PrepareAttack();
        co_await Seconds(LeadSeconds);
        co_await Aim();

        // The owner stops turning before the charge, so the beam keeps the direction that the line
        // last showed.
        owner->SetRotationSpeed(0);
        Enter(Phase::Charging);
        co_await Seconds(ChargeSeconds);
        co_await Fire();

        owner->SetRotationSpeed(turnSpeed);
        Enter(Phase::Resting);
        if (holder)
            holder->StopAttack();
        co_await Seconds(pauseTime);
    }
}

Routine Laser::Aim() {
    Enter(Phase::Aiming);
    const Transform& emitter = GetTransform();
    for (float elapsed = 0; elapsed < telegraphTime; elapsed += Time::Delta()) {
        // Both ends follow the emitter, since its holder turns and may be pushed.
        telegraphLine->SetPosition(LineStart, emitter.Position());
        telegraphLine->SetPosition(LineEnd, emitter.Position() + emitter.Forward() * Cast().distance);
        co_await NextFrame();
    }
    telegraphLine->SetPosition(LineEnd, emitter.Position());
}

Routine Laser::Fire() {
    Enter(Phase::Firing);
    // The first tick burns at once, then one follows every quarter second. A laserTime of 0.6
    // gives ticks at 0, 0.25 and 0.5, so 6 damage to a victim that stays in the beam, and firing
    // lasts 0.75 seconds.
    for (float elapsed = 0; elapsed < laserTime; elapsed += TickSeconds) {
        const Reach reach = Cast();
        laserObj->GetTransform().SetLocalScale({1, 1, reach.distance});
        if (reach.collider)
            Burn(*reach.collider);
        co_await Seconds(TickSeconds);
    }
}

// Sets all three parts from the phase alone, so nothing stays visible from the phase before.
void Laser::Enter(Phase next) {
    phase = next;
    telegraphLine->GetObject().SetActive(phase == Phase::Aiming);
    castObj->SetActive(phase == Phase::Charging || phase == Phase::Firing);
    laserObj->SetActive(phase == Phase::Firing);
}

Laser::Reach Laser::Cast() const {
    const auto hit = Physics::Raycast({GetTransform().Position(), GetTransform().Forward()}, laserLenght, DefaultLayer);
    return hit ? Reach{hit->distance, hit->collider} : Reach{laserLenght};
}

void Laser::Burn(const Collider& collider) const {
    Actor* victim = collider.GetInParents<Actor>();
    // Equal answers mean the same side: an enemy's laser spares enemies and burns a hero, and a
    // hero's does the reverse. A spared actor still cuts the beam short, since Fire has already
    // scaled it to the hit.
    if (!victim || collider.GetObject().HasTag(Tags::AttackHitbox) || IsEnemy(*victim) == IsEnemy(*owner))
        return;
    victim->ReceiveDamage(TickDamage);
    victim->SetLastHit(owner);
}
