/*
 * Decides which contacts reach the hero: none once it has fallen, only harmless ones while it is
 * sheltered, and otherwise all.
 */
#include "battle/actors/HeroGate.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/weapons/Projectile.h"
#include "battle/world/HazardArea.h"
#include "battle/world/Trap.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void HeroGate::Guard(SceneObject& object) const {
    object.ForEachInChildren<Collider>([this](Collider& collider) { collider.SetGate(this); }, true);
}

bool HeroGate::Admits(const Collider& /*own*/, const Collider& other) const {
    if (hero.HasFallen())
        return false;
    return !hero.IsSheltered() || !MayHarm(other);
}

bool HeroGate::MayHarm(const Collider& other) {
    const SceneObject& object = other.GetObject();
    // Searching the parents lets a collider on a part of a trap or an enemy count as the whole.
    return object.GetInParents<Trap>() || object.GetInParents<HazardArea>() || object.GetInParents<Projectile>() ||
           object.GetInParents<Enemy>();
}
