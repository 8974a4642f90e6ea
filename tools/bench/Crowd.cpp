/*
 * Builds a walled square away from the stage, moves the player to its middle and keeps a set
 * number of enemies, shots and coins alive there. Count takes stock of the scene and Refill makes
 * up the difference, so the two are meant to alternate with the frames that use things up. Places,
 * headings and kinds come from one generator with a fixed seed.
 */
#include "bench/Crowd.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/weapons/Projectile.h"
#include "battle/world/Pickup.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// Clear of the stage, which runs north from the origin.
constexpr Vec3 Center{-80, 0, 40};
constexpr float WallClearance = 2;
constexpr float ShotHeight = 1.2f;

SceneObject& Ground(float side) {
    // fmt reads doubled braces as single ones. {0} is the side and {1} half of it: a side of 30
    // puts the walls at 15 and -15, each 30 long.
    constexpr std::string_view Text = R"(
children:
  Floor: {{layer: Ground, components: {{BoxCollider: {{size: [{0}, 1, {0}], center: [0, -0.5, 0]}}, WalkableFloor: {{}}}}}}
  North: {{components: {{BoxCollider: {{size: [{0}, 5, 1], center: [0, 2, {1}]}}}}}}
  South: {{components: {{BoxCollider: {{size: [{0}, 5, 1], center: [0, 2, -{1}]}}}}}}
  East: {{components: {{BoxCollider: {{size: [1, 5, {0}], center: [{1}, 2, 0]}}}}}}
  West: {{components: {{BoxCollider: {{size: [1, 5, {0}], center: [-{1}, 2, 0]}}}}}}
)";
    // Puts the text in under a content path, so that it loads by name like any other template.
    Content::Overlay("templates/crowded_ground.yaml", fmt::format(Text, side, side / 2));
    return Content::Load<SceneObject>("templates/crowded_ground");
}

void Fire(const Projectile& original, Actor& owner, const Vec3& from, const Quat& heading) {
    // Shots start at ShotHeight above a place on the ground, and have their owner before Init
    // runs.
    Projectile& shot = Instantiate(original, from + WorldUp * ShotHeight, heading);
    shot.SetOwner(owner);
    shot.Init();
}

} // namespace

Crowd::Crowd(Player& player, const Load& load)
    : player(player), load(load), heroShot(Content::Load<Projectile>("templates/shots/heroes/eyes_fire")),
      hostileShot(Content::Load<Projectile>("templates/shots/hostile/bolt")),
      coin(Content::Load<Pickup>("templates/props/coin")) {
    for (const std::string kind : {"brawler", "gunner", "lobber", "charger"})
        kinds.emplace_back(Content::Load<EnemyData>("catalogue/enemies/tower_" + kind));
    Instantiate(Ground(load.side), Center);
    player.GetTransform().SetPosition(Center);
}

Crowd::Census Crowd::Count() {
    Census census{.coins = FindAll<Pickup>(), .enemies = FindAll<Enemy>()};
    // The dead may still be in the scene. Leaving them out lets Refill replace them at once.
    std::erase_if(census.enemies, [](const Enemy* enemy) { return !enemy->IsAlive(); });
    for (const Projectile* shot : FindAll<Projectile>()) {
        ++census.shots;
        // Adds one for a shot that ignores the player, which is how the hero's are told from the
        // hostile.
        census.heroShots += shot->IgnorePlayer();
    }
    return census;
}

// Enemies come first, because each new hostile shot needs one of them as its owner. The census is
// a copy that the loops bring up to date as they go.
void Crowd::Refill(Census census) {
    while (std::ssize(census.enemies) < load.enemies) {
        EnemyData& kind = *kinds[static_cast<std::size_t>(whim.Range(0, static_cast<int>(kinds.size())))];
        // The place has a line of its own because C++ leaves the order of a call's arguments open,
        // and both draws come from the same generator.
        const Vec3 place = AnyPlace();
        Enemy& enemy = Instantiate(*kind.Prefab(), place, AnyHeading());
        enemy.SetEnemyData(kind);
        census.enemies.push_back(&enemy);
    }
    for (; census.shots < load.shots; ++census.shots) {
        const Vec3 place = AnyPlace();
        // The hero's share is filled first. With 290 of 300 shots left, 25 of them the hero's,
        // five new ones are his and five hostile. The remainder deals hostile shots out among the
        // enemies: with 30 of them, shot 42 belongs to number 12.
        if (census.heroShots++ < load.heroShots)
            Fire(*heroShot, *player.ActorHero(), place, AnyHeading());
        else
            Fire(*hostileShot, *census.enemies[census.shots % census.enemies.size()], place, AnyHeading());
    }
    // Only coins are taken away. Enemies or shots beyond the load stay until the game removes
    // them.
    for (; std::ssize(census.coins) > load.coins; census.coins.pop_back())
        DestroyImmediate(census.coins.back()->GetObject());
    for (auto count = std::ssize(census.coins); count < load.coins; ++count)
        Instantiate(*coin, AnyPlace());
}

Vec3 Crowd::AnyPlace() {
    // A side of 30 gives 13 either way from Center, so x runs from -93 to -67.
    const float reach = load.side / 2 - WallClearance;
    return Center + Vec3{whim.Range(-reach, reach), 0, whim.Range(-reach, reach)};
}

Quat Crowd::AnyHeading() {
    return AngleAxis(whim.Range(0.0f, 360.0f), WorldUp);
}
