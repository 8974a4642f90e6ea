/*
 * Fires shots, volleys and a laser in a running battle and reads the outcome from health, headings
 * and the marks left in the scene. The fixture starts the battle before each test, and its helpers
 * build shots and patterns from YAML fields. The tests then let game time pass and compare exact
 * numbers, which rest on an enemy's 30 health and the hero's 50.
 */
#include "battle/BattleTest.h"

#include "battle/weapons/Laser.h"
#include "battle/weapons/Projectile.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WeaponsTest : public BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    /// A shot of the hero's that flies north from where it stands.
    Ref<Projectile> Fire(const std::string& fields) { return Shoot(TheHero(), "PlayerShot", fields, Vec3(0)); }

    // The shot starts one WorldUp above its owner. The Ref turns false once the shot is destroyed,
    // which is how the tests see that it is gone.
    Ref<Projectile> Shoot(Actor& owner, const std::string& layer, const std::string& fields, const Vec3& target) {
        SceneObject& object =
            Place(owner.Position() + WorldUp, "{extends: templates/test/figures/shot, layer: " + layer +
                                                  ", components: {Projectile: {" + fields + "}}}");
        Projectile& shot = object.Require<Projectile>();
        shot.SetOwner(owner);
        shot.Init(target);
        return shot;
    }

    /// The headings of the first shots that a pattern with these fields fires.
    std::vector<int> FanOf(const std::string& fields, std::size_t count) {
        Enemy& holder = AddEnemy({20, 0, 20}, "combatProfiles: [{prefabProjectile: templates/test/figures/shot}]",
                                 "pattern: Gun", "Gun: {components: {ShootingPattern: {" + fields + "}}}");
        std::vector<int> headings;
        std::uint64_t newest = 0;
        // Runs on every poll, so a shot still in flight is seen again; the highest serial read so
        // far keeps it from being counted twice. This needs FindAll to give rising serials: with 8
        // before 7, shot 7 would be skipped.
        const auto collect = [&] {
            for (const Projectile* shot : FindAll<Projectile>())
                if (shot->Owner() == &holder && shot->Serial() > newest) {
                    newest = shot->Serial();
                    headings.push_back(RoundToInt(shot->GetTransform().EulerAngles().y) % 360);
                }
            return headings.size() >= count;
        };
        EXPECT_TRUE(RunUntil(collect));
        return headings;
    }
};

TEST_F(WeaponsTest, AShotStopsAtTheFirstEnemyUnlessItPierces) {
    const Enemy& first = AddEnemy({0, 0, 4});
    const Enemy& second = AddEnemy({0, 0, 8});
    // A full hit takes 10, as the second half shows, so a quarter of it is 2.5, of which 2 is
    // taken.
    Fire("damageMultiplier: 0.25");
    RunSeconds(1);
    EXPECT_EQ(first.Health(), 28);
    EXPECT_EQ(second.Health(), 30);

    const Ref<Projectile> piercing = Fire("destroyOnEnemyContact: false, isPiercing: true, bounces: 1, killTime: 1.2");
    RunSeconds(1);
    EXPECT_EQ(first.Health(), 18);
    EXPECT_EQ(second.Health(), 20);
    EXPECT_TRUE(piercing);
    RunSeconds(0.3f);
    EXPECT_FALSE(piercing);
}

TEST_F(WeaponsTest, AShotBouncesToTheNearestFreshEnemyUntilItsBouncesAreSpent) {
    std::vector<const Enemy*> chain;
    // From x 2.5 the nearest enemy is the one at 0, but it has been hit, so the shot goes on to 6.
    // One hit and two bounces hurt three enemies, and the one at 9 keeps its 30.
    for (const Vec3& place : {Vec3(0, 0, 4), Vec3(2.5f, 0, 4), Vec3(6, 0, 4), Vec3(9, 0, 4)})
        chain.push_back(&AddEnemy(place));
    const Ref<Projectile> shot = Fire("destroyOnEnemyContact: false, bounces: 2, uniqueBounces: true");
    RunSeconds(2);
    EXPECT_FALSE(shot);
    EXPECT_THAT((std::array{chain[0]->Health(), chain[1]->Health(), chain[2]->Health(), chain[3]->Health()}),
                ElementsAre(20, 20, 20, 30));
}

TEST_F(WeaponsTest, AShotThatMeetsTwoEnemiesAtOnceBlastsOnce) {
    const Enemy& left = AddEnemy({-0.3f, 0, 4});
    const Enemy& right = AddEnemy({0.3f, 0, 4});
    const Enemy& beyond = AddEnemy({0, 0, 8});
    // The blast near z 4 reaches both enemies, but z 8 lies outside its radius of 2. A second
    // blast would leave the pair at 10.
    Fire("areaOfEffect: true, areaOfEfectRadius: 2, whatCanHit: Enemy, hitVFX: templates/test/figures/mark");
    RunSeconds(1);
    EXPECT_THAT((std::array{left.Health(), right.Health(), beyond.Health()}), ElementsAre(20, 20, 30));
    EXPECT_EQ(Count("Mark"), 1);
}

TEST_F(WeaponsTest, ALobLandsOnItsMarkWithTheDamageOfAnOwnerWhoIsGone) {
    Teleport({3, 0, 0});
    Enemy& lobber = AddEnemy({0, 0, 10});
    const Ref<Projectile> shell = Shoot(lobber, "EnemyShot",
                                        "lobProjectile: true, killTime: 1, aoeIndicator: templates/test/figures/mark, "
                                        "areaOfEffect: true, areaOfEfectRadius: 1, whatCanHit: Default",
                                        TheHero().Position());
    // The owner goes while the shell is in the air, yet the hero still loses 4 of his 50. The mark
    // is the landing indicator, there at 0.5 seconds and gone at 1.1.
    lobber.DestroyActor(true);
    RunSeconds(0.5f);
    EXPECT_EQ(Count("Mark"), 1);
    EXPECT_GT(shell->GetTransform().Position().y, 2);
    RunSeconds(0.6f);
    EXPECT_EQ(Count("Mark"), 0);
    EXPECT_EQ(TheHero().Health(), 46);
}

TEST_F(WeaponsTest, OnlyTriggersThatAreNoPartOfTheLevelStopAShot) {
    const std::pair<std::string, bool> cases[] = {
        {"components: {BoxCollider: {trigger: true}}", true},
        {"components: {BoxCollider: {}}", false},
        {"tag: Hazard, components: {BoxCollider: {trigger: true}}", false},
        {"components: {BoxCollider: {trigger: true}, Waypoint: {}}", false},
    };
    for (const auto& [obstacle, stops] : cases) {
        SceneObject& inTheWay = Place({0, 1, 3}, "{layer: Wall, " + obstacle + "}");
        const Ref<Projectile> shot = Fire("destroyOnMiscContact: true");
        RunSeconds(0.5f);
        EXPECT_EQ(!shot, stops) << obstacle;
        Destroy(inTheWay);
    }
}

TEST_F(WeaponsTest, APatternSweepsOutAndBackOrTurnsBetweenTheVolleysOfABurst) {
    // The step is the angle divided by the count: 90 / 3 = 30 gives four headings before the sweep
    // turns back. In the next pattern 360 / 2 = 180 sets the pair apart, and the third volley
    // opens a new burst without turning, so it repeats 20 and 200.
    EXPECT_THAT(FanOf("numberOfProjectiles: 3, angleAmount: 90, doReverse: true, timeBetweenShots: 0.1", 7),
                ElementsAre(0, 30, 60, 90, 60, 30, 0));
    EXPECT_THAT(FanOf("numberOfProjectiles: 2, angleAmount: 360, shootAll: true, doRotate: true, rotationAmount: 20, "
                      "burstAmount: 2",
                      6),
                ElementsAre(0, 180, 20, 200, 20, 200));
}

TEST_F(WeaponsTest, ALaserTracksTheHeroWhileItAimsThenHoldsStillAndBurns) {
    Enemy& sentry = AddEnemy({0, 0, -8}, "combatProfiles: [{maxRange: 12}]", "laser: Eye, rotationSpeed: 20", R"(
        Eye: {position: [0, 1, 0], children: {Beam: {}, Charge: {}, Line: {components: {LineRenderer: {}}}}, components:
            {Laser: {laserObj: Beam, castObj: Charge, telegraphLine: Line, telegraphTime: 0.5, laserTime: 1, pauseTime: 0.2}}})");
    const Laser& laser = Named("Eye").Require<Laser>();
    // An ASSERT inside a lambda leaves only the lambda, so after a timeout the test runs on.
    const auto await = [&](Laser::Phase phase) {
        ASSERT_TRUE(RunUntil([&] { return laser.CurrentPhase() == phase; }));
    };

    await(Laser::Phase::Aiming);
    EXPECT_TRUE(Named("Eye/Line").IsActive());
    Teleport({4, 0, 0});
    await(Laser::Phase::Firing);
    // From z -8 to the hero at x 4 is about 8.9, and the beam ends just short of that. With nobody
    // in its way it reaches the maxRange of 12, as the last check shows.
    EXPECT_NEAR(Named("Eye/Beam").GetTransform().LocalScale().z, 8.4, 0.2);
    await(Laser::Phase::Resting);
    EXPECT_EQ(TheHero().Health(), 42);
    EXPECT_EQ(TheHero().LastHit(), &sentry);

    await(Laser::Phase::Charging);
    Teleport({-4, 0, 0});
    await(Laser::Phase::Resting);
    EXPECT_EQ(TheHero().Health(), 42);
    EXPECT_EQ(Named("Eye/Beam").GetTransform().LocalScale().z, 12);
}

} // namespace
