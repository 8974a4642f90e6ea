/*
 * Turns the state of the battle into the position of one thumb. Each call to Play picks the
 * heading it would like, weighs it against nearby alternatives by the danger they lead into, then
 * holds the joystick that way for a few frames. The thumb, the last heading and the decision count
 * carry over between calls, so whoever wants to tap something else has to call LetGo first.
 */
#include "playtest/bot/Fighter.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Platform.h"
#include "battle/level/Waypoint.h"
#include "battle/world/CrateSpawner.h"
#include "core/GameManager.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "playtest/Session.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

constexpr int FramesPerDecision = 6;
// Ten decisions of 6 frames make the ground be surveyed anew every 60 frames, and a grip lasts
// 300.
constexpr int DecisionsPerSurvey = 10;
/// After this long the thumb is lifted and put down anew, in case the joystick was switched off and on under it.
constexpr int DecisionsPerGrip = 50;
constexpr int Headings = 12;
constexpr float Foresight = 0.7f; ///< Seconds.
constexpr float SearchRadius = 24;

Vec2 ThumbHome() {
    return Screen::Current().Size() * Vec2(0.5f, 0.27f);
}

/// Under this rule the hero attacks by itself only while the thumb is lifted.
bool MustStopToShoot() {
    return GameManager::Instance->GetPlayerConfig().stopToShoot;
}

} // namespace

// Runs frames itself, so the player's state has moved on by the time it returns.
void Fighter::Play(const Player& player) {
    const Hero& hero = *player.ActorHero();
    // Holds at the very first decision too, so the terrain starts out at the hero's own height.
    if (decisions % DecisionsPerSurvey == 0)
        terrain.Forget(hero.Position().y);
    if (++decisions % DecisionsPerGrip == 0)
        LetGo();

    threats.Watch(hero);
    const Vec2 wanted = WantedHeading(player);
    // SafestHeading still sees the old heading while it chooses, as the exchange stores the new
    // one afterwards. On the crate's spot the choice is skipped and the hero stands whatever
    // comes.
    const Vec2 before = std::exchange(heading, holdsSpot ? wanted : SafestHeading(player, wanted));
    // The thumb comes to rest first, or lifting it would be a swipe. The battle begins only with a touch.
    if (MustStopToShoot() && before == Vec2(0) && heading == before &&
        BattleLabController::Instance->CurrentWaypoint()) {
        LetGo();
        return session.RunFrames(FramesPerDecision);
    }

    if (!thumb) {
        // A new touch begins at the home position and gets a frame of its own, so the joystick is
        // centred there before it is tilted.
        session.Touch(TouchPhase::Began, *(thumb = ThumbHome()));
        session.RunFrames();
    }
    // Headings are of unit length or zero, so on a screen 1000 pixels wide the thumb rests 200
    // pixels from home, or at home to stand.
    const float fullTilt = Screen::Current().Size().x * 0.2f;
    session.Touch(TouchPhase::Held, *(thumb = ThumbHome() + heading * fullTilt));
    session.RunFrames(FramesPerDecision);
}

void Fighter::LetGo() {
    if (!thumb)
        return;
    session.Touch(TouchPhase::Ended, *std::exchange(thumb, std::nullopt));
    session.RunFrames();
}

// Tries the goals in order: the crate's spot, enemies, other crates, the waypoint. A goal that
// cannot be reached falls through to the next.
Vec2 Fighter::WantedHeading(const Player& player) {
    holdsSpot = false;
    if (const std::optional<Vec2> toSpot = aim == Aim::Crate ? HeadingToCrateSpot(player) : std::nullopt)
        return *toSpot;
    const Hero& hero = *player.ActorHero();
    const Vec2 here = OnGround(hero.Position());

    const std::vector<Enemy*> enemies = player.GetEnemiesWithinRadius(hero.Position(), SearchRadius);
    const auto distanceTo = [&](const Enemy* enemy) { return glm::distance(OnGround(enemy->Position()), here); };
    if (!enemies.empty()) {
        const Enemy* nearest = std::ranges::min(enemies, {}, distanceTo);
        const Vec2 there = OnGround(nearest->Position());
        // With a target range of 10, it backs away from a moving enemy nearer than 5 and otherwise
        // walks until it is within 8. Under the stop-to-shoot rule it does not back away, since
        // walking would keep it from attacking.
        if (distanceTo(nearest) < hero.TargetRange() * 0.5f && nearest->AgentSpeed() > 0 && !MustStopToShoot())
            return Normalized(here - there);
        if (const auto way = HeadingTo(here, there, hero.TargetRange() * 0.8f))
            return *way;
    }

    for (const CrateSpawner* crate : FindAll<CrateSpawner>()) {
        const Vec2 there = OnGround(crate->GetTransform().Position());
        if (!crate->IsSpent() && glm::distance(here, there) < SearchRadius)
            if (const auto way = HeadingTo(here, there, 2))
                return *way == Vec2(0) ? Normalized(there - here) : *way;
    }

    const Ref<Waypoint> waypoint = BattleLabController::Instance->CurrentWaypoint();
    if (!waypoint)
        return Vec2(0);
    const Vec2 there = OnGround(waypoint->GetTransform().Position());
    // With no route it heads straight for the waypoint rather than standing still for good.
    return HeadingTo(here, there, 0.8f).value_or(Normalized(there - here));
}

std::optional<Vec2> Fighter::HeadingToCrateSpot(const Player& player) {
    constexpr float OnTheSpot = 0.4f;
    const Ref<Platform> platform = BattleLabController::Instance->CurrentPlatform();
    const Ref<SceneObject> chest = platform ? platform->Chest() : nullptr;
    const CrateSpawner* crate = chest ? chest->Get<CrateSpawner>() : nullptr;
    if (!crate || crate->IsSpent())
        return std::nullopt;

    const Hero& hero = *player.ActorHero();
    const Vec2 here = OnGround(hero.Position()), spot = OnGround(chest->GetTransform().Position());
    const std::vector<Enemy*> enemies = player.GetEnemiesWithinRadius(hero.Position(), SearchRadius);
    const auto fromSpot = [&](const Enemy* enemy) { return glm::distance(OnGround(enemy->Position()), spot); };
    // Enemies that all stay out of range of the spot would never come under attack from there, so
    // it goes after them instead. With no enemies near, it takes the spot.
    if (!enemies.empty() && std::ranges::min(std::views::transform(enemies, fromSpot)) > hero.TargetRange())
        return std::nullopt;
    if (glm::distance(here, spot) < OnTheSpot) {
        holdsSpot = true;
        return Vec2(0);
    }
    // Aims for half the tolerance, 0.2, so that it ends up well inside the 0.4 that counts as
    // being there.
    const std::optional<Vec2> way = HeadingTo(here, spot, OnTheSpot / 2);
    return way && *way != Vec2(0) ? *way : Normalized(spot - here);
}

// None when the terrain has no route, which differs from a zero heading, where there is no further
// to go.
std::optional<Vec2> Fighter::HeadingTo(const Vec2& from, const Vec2& goal, float reach) {
    const std::optional<Vec2> stop = terrain.NextStop(from, goal, reach);
    return stop ? std::optional(Normalized(*stop - from)) : std::nullopt;
}

Vec2 Fighter::SafestHeading(const Player& player, const Vec2& wanted) {
    constexpr float DetourCost = 0.35f, FicklenessCost = 0.05f;
    const Hero& hero = *player.ActorHero();
    const float speed = hero.MoveSpeed() * player.MoveSpeedMult();
    // Danger competes with the wish to get on. Turning right round from the wanted heading costs
    // 0.7 and standing still 0.35, while the small charge for leaving the last heading stops it
    // from dithering between near equals.
    const auto cost = [&](const Vec2& candidate) {
        return Risk(OnGround(hero.Position()), candidate * speed) + DetourCost * glm::distance(candidate, wanted) +
               FicklenessCost * glm::distance(candidate, heading);
    };

    // The wanted heading comes first because min returns the first of equal costs. The others are
    // standing still and twelve directions 30 degrees apart.
    std::vector<Vec2> candidates{wanted, Vec2(0)};
    for (int i = 0; i < Headings; ++i)
        candidates.push_back(OnGround(AngleAxis(360.0f * static_cast<float>(i) / Headings, WorldUp) * WorldForward));
    return std::ranges::min(candidates, {}, cost);
}

float Fighter::Risk(Vec2 position, const Vec2& velocity) {
    constexpr float Interval = 0.1f, HazardDanger = 0.1f;
    float risk = 0;
    // Samples seven moments, 0.1 to 0.7 seconds ahead; the half interval in the limit keeps
    // rounding from dropping the last.
    for (float seconds = Interval; seconds < Foresight + Interval / 2; seconds += Interval) {
        // A blocked step leaves the hero where it was, so walking into a wall is judged as staying
        // beside it.
        if (const Vec2 next = position + velocity * Interval; terrain.At(next) != Terrain::Ground::Blocked)
            position = next;
        const bool inHazard = terrain.At(position) == Terrain::Ground::Harmful;
        // Near moments weigh more, from 0.9 down to 0.3. Standing in a hazard throughout adds 0.1
        // times 4.2, or 0.42, which is enough to prefer a 60 degree detour at 0.35.
        risk += (threats.DangerAt(position, seconds) + (inHazard ? HazardDanger : 0)) * (1 - seconds);
    }
    return risk;
}
