/*
 * Keeps a list of what may hurt the hero and rates any point and moment against it. Watch rebuilds
 * the list from the shots, lasers and enemies in the scene, and Notice holds each back until it
 * has been seen for the reaction time. DangerAt reckons its seconds from the last Watch, as the
 * positions stored are those of that moment, so an old list gives answers that are off.
 */
#include "playtest/bot/Threats.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/weapons/Laser.h"
#include "battle/weapons/Projectile.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "playtest/bot/Terrain.h"

using namespace engine;

namespace {

constexpr float HeroRadius = 0.6f;
constexpr float ShotRadius = 0.6f;
constexpr float ViewRadius = 16;
/// An enemy whose attacks reach no farther than this strikes with its body.
constexpr float MeleeReach = 4.5f;

} // namespace

void Threats::Watch(const Hero& hero) {
    threats.clear();
    WatchShots(hero);
    WatchLasers();
    WatchEnemies(hero);
    // Has to come after the three watchers. Sources they did not meet this time drop out, and need
    // the full reaction time again if they return.
    firstSeen = std::exchange(stillSeen, {});
}

void Threats::Notice(const Object& source, const Threat& threat) {
    const std::pair key(source.GetHandle().slot, source.GetHandle().generation);
    // Keeps the frame of an earlier sighting, or enters the present one, and carries it over to
    // the next Watch. A source first met in frame 100 becomes a threat from frame 115 on.
    const std::int64_t since = stillSeen[key] = firstSeen.try_emplace(key, Time::FrameCount()).first->second;
    if (Time::FrameCount() - since >= ReactionFrames)
        threats.push_back(threat);
}

void Threats::WatchShots(const Hero& hero) {
    constexpr float LandingWindow = 0.4f;
    for (const Projectile* shot : FindAll<Projectile>()) {
        const Vec3 position = shot->GetTransform().Position();
        if (shot->Owner() == &hero || shot->IgnorePlayer() || glm::distance(position, hero.Position()) > ViewRadius)
            continue;
        const float radius = std::max(shot->BlastRadius(), ShotRadius);
        // A lobbed shot threatens the spot where it lands, not its path. With 3 seconds left it
        // counts from 0.6 to 3.4; with 0.3 left it counts from now until 0.7.
        if (shot->LobTarget())
            Notice(*shot, {.start = OnGround(*shot->LobTarget()),
                           .radius = radius,
                           .from = std::min(shot->TimeLeft(), 1.0f) - LandingWindow,
                           .until = shot->TimeLeft() + LandingWindow});
        else
            Notice(*shot, {.start = OnGround(position),
                           .velocity = OnGround(shot->Velocity()),
                           .radius = radius,
                           .until = shot->TimeLeft()});
    }
}

// A laser counts while it still charges, so that the hero can leave its line before it fires. The
// view radius is not applied here.
void Threats::WatchLasers() {
    for (const Laser* laser : FindAll<Laser>())
        if (laser->CurrentPhase() == Laser::Phase::Charging || laser->CurrentPhase() == Laser::Phase::Firing)
            Notice(*laser, {.start = OnGround(laser->GetTransform().Position()),
                            .extent = OnGround(laser->GetTransform().Forward()) * laser->Length(),
                            .radius = ShotRadius});
}

void Threats::WatchEnemies(const Hero& hero) {
    for (const Enemy* enemy : FindAll<Enemy>()) {
        if (!enemy->IsAlive() || enemy->TypeOfEnemy() == EnemyType::TargetDummy ||
            glm::distance(enemy->Position(), hero.Position()) > ViewRadius)
            continue;
        // The longest reach among the melee attacks: ranges of 3 and 9 give 3. An enemy that
        // fights from afar alone keeps 0.
        float reach = 0;
        for (const Enemy::CombatProfile& profile : enemy->CombatRangeProfiles())
            if (profile.MAXRange() <= MeleeReach)
                reach = std::max(reach, profile.MAXRange());
        // One that has just begun an attack is winding up; any other is only worth keeping at arm's length.
        const bool windingUp = enemy->AttackCd() > 0 && enemy->AttackPeriod() - enemy->AttackCd() > 0.25f &&
                               enemy->AttackPeriod() - enemy->AttackCd() < 1;
        // A wind-up with a reach of 3 makes a stroke 1.5 long with a radius of 1.8, which covers
        // the ground up to 3.3 in front of the enemy. The lower bound of 1 serves those whose
        // reach is 0.
        Notice(*enemy, {.start = OnGround(enemy->Position()),
                        .extent = OnGround(enemy->GetTransform().Forward()) * (windingUp ? reach / 2 : 0),
                        .radius = windingUp ? std::max(reach * 0.6f, 1.0f) : 1,
                        .weight = windingUp ? 0.7f : 0.3f});
    }
}

// Adds up all threats that are active at that time, so a spot where two overlap is worse than
// either alone.
float Threats::DangerAt(const Vec2& point, float seconds) const {
    constexpr float Margin = 0.5f;
    float danger = 0;
    for (const Threat& threat : threats) {
        if (seconds < threat.from || seconds > threat.until)
            continue;
        // Moves the threat ahead instead of the point: a shot at the origin with a velocity of (4,
        // 0) is met at (2, 0) after half a second.
        const Vec2 offset = point - threat.start - threat.velocity * seconds;
        const float along = Clamp01(glm::dot(offset, threat.extent) / LengthSquared(threat.extent));
        // For a plain shot this is 0.6 + 0.6 + 0.5 = 1.7. Its danger is 1.5 at the centre and
        // falls to 0.5 just inside the edge, times the weight.
        const float reach = threat.radius + HeroRadius + Margin;
        // Deeper inside is worse, which shows the way out.
        if (const float distance = glm::length(offset - threat.extent * along); distance < reach)
            danger += threat.weight * (1.5f - distance / reach);
    }
    return danger;
}
