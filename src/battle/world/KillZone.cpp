#include "battle/world/KillZone.h"

#include "battle/Tags.h"
#include "battle/actors/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

void KillZone::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().HasTag(Tags::Prop))
        engine::Destroy(other.GetObject());
    else if (Enemy* enemy = other.GetInParents<Enemy>(); enemy && other.GetObject().HasTag(Tags::Enemy))
        enemy->DestroyActor(true);
}
