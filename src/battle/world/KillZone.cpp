/*
 * Destroys a tagged prop directly, but looks up a tagged enemy through the collider's parents and
 * removes it through its own DestroyActor.
 */
#include "battle/world/KillZone.h"

#include "battle/Tags.h"
#include "battle/actors/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

void KillZone::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& visitor = other.GetObject();
    if (visitor.HasTag(Tags::Prop))
        engine::Destroy(visitor);
    else if (Enemy* enemy = visitor.HasTag(Tags::Enemy) ? other.GetInParents<Enemy>() : nullptr)
        enemy->DestroyActor(true);
}
