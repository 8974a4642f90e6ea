/*
 * Deals periodic damage to actors inside a trigger volume. Contact catches an actor and stores a
 * Victim with a frame timer and a death subscription; leaving, dying, switching off or disabling
 * releases it. The flag on the actor itself is the shared state that keeps it from being caught
 * twice, here or by another hazard.
 */
#include "battle/world/HazardArea.h"

#include "battle/actors/Enemy.h"
#include "battle/weapons/Projectile.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timers.h"

#include <algorithm>

using namespace engine;

namespace {
/// Null for a shot, even one that an actor carries.
Actor* ActorOf(const Collider& collider) {
    return collider.GetInParents<Projectile>() ? nullptr : collider.GetInParents<Actor>();
}
} // namespace

void HazardArea::Describe(TypeBuilder<HazardArea>& type) {
    type.Field("active", &HazardArea::active)
        .Field("hitVFX", &HazardArea::hitVFX)
        .Field("damageEnemies", &HazardArea::damageEnemies)
        .Field("damageHeroes", &HazardArea::damageHeroes)
        .Field("damagePerTick", &HazardArea::damagePerTick)
        .Field("tickPeriodFrames", &HazardArea::tickPeriodFrames)
        .Operation("SetActive", &HazardArea::SetActive);
}

void HazardArea::SetActive(bool value) {
    active = value;
    if (!active)
        ReleaseAll();
}

// Works on stay rather than enter, so an actor already inside is caught when the area is switched
// on or when another hazard lets go of it.
void HazardArea::OnTriggerStay(Collider& other) {
    Log::Info("Collision: ");
    if (Actor* actor = active ? ActorOf(other) : nullptr; actor && !actor->IsAffectedByHazard() && Hurts(*actor))
        Catch(*actor);
}

void HazardArea::OnTriggerExit(Collider& other) {
    if (Actor* actor = ActorOf(other))
        RemoveActorFromDamageList(*actor);
}

// Whatever is not an Enemy counts as a hero.
bool HazardArea::Hurts(const Actor& actor) const {
    return dynamic_cast<const Enemy*>(&actor) ? damageEnemies : damageHeroes;
}

void HazardArea::Catch(Actor& actor) {
    const auto tick = [this, &actor] {
        if (hitVFX)
            Instantiate(*hitVFX, actor.Position() + WorldUp);
        actor.ReceiveDamage(damagePerTick);
    };
    actor.SetIsAffectedByHazard(true);
    // Entries whose actor was destroyed without an exit or a death are dropped here, or they would
    // pile up.
    std::erase_if(damageTickObservables, [](const Victim& victim) { return !victim.actor; });
    damageTickObservables.push_back({
        .actor = actor,
        .ticks = Timers::EveryFrames(actor, tickPeriodFrames, tick),
        .death = actor.OnActorDeath.Subscribe(*this, [this](Actor* dead) { RemoveActorFromDamageList(*dead); }),
    });
}

void HazardArea::RemoveActorFromDamageList(Actor& actor) {
    // Finding nothing is normal: the actor may never have been caught, or its death released it
    // before the exit came.
    const auto held = std::ranges::find(damageTickObservables, Ref(actor), &Victim::actor);
    if (held == damageTickObservables.end())
        return;
    Release(*held);
    damageTickObservables.erase(held);
}

void HazardArea::ReleaseAll() {
    // The list is emptied first, so a release works on a detached copy and a repeated call finds
    // nothing to do.
    for (const Victim& victim : std::exchange(damageTickObservables, {}))
        Release(victim);
}

void HazardArea::Release(const Victim& victim) {
    victim.ticks.Dispose();
    victim.death.Dispose();
    if (victim.actor)
        victim.actor->SetIsAffectedByHazard(false);
}
