/*
 * Works out each frame where the object should stand relative to its parent, and eases it there,
 * so that a camera that follows it keeps the parent and nearby enemies in view. WantedShift
 * computes the goal afresh each time. Only `shift` lasts between frames, and as it is relative to
 * the hero, the hero's own steps are followed at once while changes of framing are smoothed.
 */
#include "battle/control/FightFraming.h"

#include "battle/actors/Enemy.h"
#include "battle/control/CameraManager.h"
#include "battle/level/Environment.h"
#include "engine/base/Scratch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void FightFraming::Describe(TypeBuilder<FightFraming>& type) {
    type.Field("reach", &FightFraming::reach)
        .Field("distance", &FightFraming::distance)
        .Field("northShare", &FightFraming::northShare)
        .Field("margin", &FightFraming::margin)
        .Field("mostPullBack", &FightFraming::mostPullBack)
        .Field("stiffness", &FightFraming::stiffness);
}

void FightFraming::OnFrame() {
    const Ref<CameraManager> camera = CameraManager::Instance;
    if (!camera || !Torvane::Environment::Current())
        return;
    const Vec3 hero = GetObject().Parent()->GetTransform().Position();
    // Covers a share of the way that is left: with stiffness 6 and a frame of 1/60 s, a tenth.
    shift = Lerp(shift, WantedShift(hero, *camera), stiffness * Time::Delta());
    GetTransform().SetPosition(hero + shift);
}

Vec3 FightFraming::WantedShift(const Vec3& hero, const CameraManager& camera) const {
    Scratch<Vec3> figures;
    figures->push_back(hero);
    Scratch<Enemy*> near;
    Torvane::Environment::Current()->LivingEnemiesWithin(hero, reach, *near);
    Vec3 least = hero;
    Vec3 most = hero;
    for (const Enemy* enemy : *near) {
        if (enemy->TypeOfEnemy() == EnemyType::TargetDummy)
            continue;
        // At the hero's height, so that one who is pushed off does not drag the view down.
        const Vec3& place = figures->emplace_back(enemy->Position().x, hero.y, enemy->Position().z);
        least = glm::min(least, place);
        most = glm::max(most, place);
    }

    // The full way along x and y, but only `northShare` along z: with the hero at z 0 and one
    // enemy at z 10, the middle is at 5 and the view moves 2.25.
    const Vec3 middle = glm::mix(hero, (least + most) / 2.0f, Vec3(1, 1, northShare));
    const Vec3 sight = camera.GetTransform().Forward();
    const float halfWidthPerUnit = camera.Cam()->ViewSizeAt(1).x / 2;
    const float present = distance - camera.Offset().z;
    float needed = present;
    // Dividing a sideways distance by the half width per unit gives the depth at which it just
    // fits: 6 aside plus a margin of 1.5, at 0.25 per unit, needs 30. A figure farther along the
    // line of sight already has that much of the depth.
    for (const Vec3& place : *figures)
        needed = std::max(needed,
                          (std::abs(place.x - middle.x) + margin) / halfWidthPerUnit - glm::dot(place - middle, sight));
    // `needed` starts at `present`, so the pull back is never negative and a tight group does not
    // bring the camera closer.
    return middle - hero - sight * std::min(needed - present, mostPullBack);
}
