/*
 * Strikes an actor on entry, then ignores everyone until timeToHit has passed. The single canHit
 * flag is shared by all visitors.
 */
#include "battle/world/Trap.h"

#include "battle/Tags.h"
#include "battle/actors/Actor.h"
#include "battle/actors/Player.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timers.h"

using namespace engine;

void Trap::Describe(TypeBuilder<Trap>& type) {
    type.Field("knockback", &Trap::knockback)
        .Field("timeToHit", &Trap::timeToHit)
        .Field("hitVFX", &Trap::hitVFX)
        .Field("ignoreEnemies", &Trap::ignoreEnemies)
        .Field("ignorePlayer", &Trap::ignorePlayer)
        .Field("damage", &Trap::damage)
        .Limit(FieldLimit::NotNegative);
}

void Trap::OnTriggerEnter(Collider& other) {
    if (!canHit || (ignoreEnemies && other.GetObject().HasTag(Tags::Enemy)) || (ignorePlayer && Player::Of(other)))
        return;
    Actor* actor = other.GetInParents<Actor>();
    // A visitor that is no actor does not use up the strike.
    if (!actor)
        return;

    if (hitVFX)
        Instantiate(*hitVFX, actor->Position() + WorldUp);
    Log::Info("FOUND ACTOR");
    if (knockback > 0)
        ForcePushActor(*actor);
    // Closed before the damage, so nothing the damage sets off can strike again. Only entry is
    // handled: an actor that steps in during the rest and stays is not struck afterwards.
    canHit = false;
    Timers::After(*this, timeToHit, [this] { canHit = true; });
    actor->ReceiveDamage(damage);
}

void Trap::ForcePushActor(Actor& actor) const {
    actor.KnockBack(GetTransform().Position(), knockback);
}
