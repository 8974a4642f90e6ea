/*
 * Keeps a coloured bar above an actor and eases its fill towards new values. SetOwner links bar
 * and actor both ways and places the bar; after that each physics step places it again, while
 * changes of the fill run as routines of their own. The camera and canvas must be set before
 * SetOwner, which already needs both.
 */
#include "battle/hud/HealthBar.h"

#include "battle/actors/Hero.h"
#include "battle/hud/CanvasPoint.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
constexpr Color HeroColor{0, 1, 0, 1};
constexpr Color EnemyColor{1, 0, 0, 1};
} // namespace

void HealthBar::Describe(TypeBuilder<HealthBar>& type) {
    type.Required("foregroundImg", &HealthBar::foregroundImg)
        .Field("updateSpeedInSecs", &HealthBar::updateSpeedInSecs)
        .Field("positionOffset", &HealthBar::positionOffset);
}

void HealthBar::SetOwner(Actor& actor, const EnemyData* eData) {
    actorOwner = actor;
    actor.SetHealthBar(this);
    HandleHealthChange(1);

    const bool isHero = dynamic_cast<const Hero*>(&actor) != nullptr;
    foregroundImg->SetColor(isHero ? HeroColor : EnemyColor);
    if (eData)
        positionOffset = eData->HealthBarOffset();
    GetTransform().SetLocalScale({eData ? eData->HealthBarScale() : Vec2(1), 0});
    activeFollow = true;
    Follow();
}

void HealthBar::Follow() {
    if (activeFollow && actorOwner)
        GetTransform().SetLocalPosition(WorldToScreenPos(*canvas, actorOwner->Position() + WorldUp * positionOffset));
}

// Ends at once if it is started before SetOwner has set activeFollow.
Routine HealthBar::FollowEveryFrame() {
    while (activeFollow) {
        Follow();
        co_await NextFrame();
    }
}

Vec3 HealthBar::WorldToScreenPos(const RectTransform& on, const Vec3& worldPoint) const {
    return {CanvasPoint(*cam, on, worldPoint), 0};
}

void HealthBar::HandleHealthChange(float percent) {
    StartRoutine(ChangeToPercent(percent));
}

Routine HealthBar::ChangeToPercent(float percent) const {
    const float start = foregroundImg->FillAmount();
    // No Blend, since the fill is to move in the very frame of the hit.
    for (float elapsed = 0; elapsed < updateSpeedInSecs;) {
        elapsed += Time::Delta();
        // From a full bar to 0.5 over 0.5 seconds, 0.1 seconds in gives a share of 0.2 and a fill
        // of 0.9.
        foregroundImg->SetFillAmount(glm::mix(start, percent, Clamp01(elapsed / updateSpeedInSecs)));
        co_await NextFrame();
    }
    // Lands on the exact value, and does the whole change when updateSpeedInSecs is 0 and the loop
    // is skipped.
    foregroundImg->SetFillAmount(percent);
}
