/*
 * Breaks a prop through hits, collisions or speed, all of which end in DestroyProp. Shots and
 * collisions draw on the same hitsBeforeBreak, while speed has its own threshold.
 */
#include "battle/world/PropEvents.h"

#include "battle/Tags.h"
#include "battle/weapons/Projectile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {
constexpr int SettleFrames = 180;
}

void PropEvents::Describe(TypeBuilder<PropEvents>& type) {
    type.Required("boxBreakVfx", &PropEvents::boxBreakVfx)
        .Field("hitsBeforeBreak", &PropEvents::hitsBeforeBreak)
        .Field("velocityToDestroy", &PropEvents::velocityToDestroy)
        .Field("maxVelocity", &PropEvents::maxVelocity)
        .Field("lootData", &PropEvents::lootData)
        .Operation("DestroyProp", &PropEvents::DestroyProp)
        .Operation("SpawnLoot", &PropEvents::SpawnLoot);
}

void PropEvents::OnStart() {
    rb = Get<RigidBody>();
    // Only collisions wait for this; shots and speed can break the prop earlier.
    Timers::AfterFrames(*this, SettleFrames, [this] { propActive = true; });
}

void PropEvents::OnPhysicsStep() {
    // The cap comes before the test: with the defaults, a speed of 20 is cut to 12, which still
    // exceeds 4 and breaks the prop.
    if (glm::length(rb->Velocity()) > maxVelocity)
        rb->SetVelocity(ClampLength(rb->Velocity(), maxVelocity));
    if (glm::length(rb->Velocity()) > velocityToDestroy)
        DestroyProp();
}

void PropEvents::OnCollisionEnter(const Collision& collision) {
    // The decrement stands last, so unsettled contacts and other props cost no hit.
    if (propActive && !collision.other.GetObject().HasTag(Tags::Prop) && --hitsBeforeBreak <= 0)
        DestroyProp();
}

void PropEvents::OnTriggerEnter(Collider& other) {
    if (other.GetInParents<Projectile>())
        --hitsBeforeBreak;
    if (hitsBeforeBreak <= 0)
        DestroyProp();
}

void PropEvents::DestroyProp() {
    // Several callbacks can arrive before the object is gone; the flag keeps loot and effect to
    // one go.
    if (std::exchange(broken, true))
        return;
    SpawnLoot();
    Instantiate(*boxBreakVfx, GetTransform().Position());
    Destroy(GetObject());
}

void PropEvents::SpawnLoot() const {
    lootData.Drop(GetTransform().Position());
}
