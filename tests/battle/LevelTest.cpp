/*
 * Plays through the level's flow from the choice of a stage to the end of a battle: waypoints,
 * doors, chests, waves, encounters, the generated walk and the final win. Most tests write a
 * stage, start the battle, and move the hero from waypoint to waypoint with Visit, then read the
 * doors, the arrow and the recorded messages. Saved numbers and fixtures are read on the way into
 * battle, so they are written before StartBattle. Tests that loop over cases restart first in each
 * round, which puts the shared fixtures back.
 */
#include "battle/BattleTest.h"

#include "battle/control/CameraManager.h"
#include "battle/level/BattleLabGenerator.h"
#include "battle/level/Platform.h"
#include "battle/level/Spawner.h"
#include "battle/level/Stage.h"
#include "battle/level/Waypoint.h"
#include "battle/world/Pickup.h"
#include "core/GameManager.h"

#include <fmt/format.h>

using namespace engine;
using testing::Contains;

namespace {

class LevelTest : public BattleTest {
protected:
    // Enemies are destroyed outright, so their health plays no part in how a wave ends.
    static void KillAll() {
        for (Enemy* enemy : FindAll<Enemy>())
            enemy->DestroyActor(true);
    }
    static bool ArrowShown() { return Battle().GreenArrow()->IsActive(); }

    /// Enters an arena whose Platform has these fields and whose two spawners have those.
    Platform& EnterArena(const std::string& platform, const std::string& spawner = "") {
        // Both spawners get the same fields, but the Platform uses those that its own
        // enemySpawners list names.
        const std::string spawnerObject =
            "{extends: templates/test/parts/spawner, components: {Spawner: {" + spawner + "}}}";
        WriteStage("Arena, Goal",
                   "Arena: {extends: templates/test/parts/arena, position: [0, 0, 10], components: {Platform: {" +
                       platform + "}}, children: {A: " + spawnerObject + ", B: " + spawnerObject + "}}");
        // The battle must be running before the visit, as it is the hero that gets moved. On
        // return the hero stands on In at z = 7.
        StartBattle();
        Visit("Arena/In");
        return Named("Arena").Require<Platform>();
    }
};

// Without an invasion, level 1 gives index 1, which is b. Level 3 is past the end and gives c, the
// one index that the bounds 2 to 2 allow, and -4 gives a, the first. Invasions have a list in
// another order, c, a, b: a count of 5 gives b and -1 gives c. During the onboarding the stage is
// a, even when an invasion was asked for.
TEST_F(LevelTest, TheSaveChoosesTheStageAndNoStoredNumberIndexesOutsideAList) {
    struct Case {
        bool onboarded, invasion;
        int level, invasions;
        std::string stage;
    };
    const Case cases[] = {{false, true, 1, 0, "a"},  {true, false, 1, 0, "b"}, {true, false, 3, 0, "c"},
                          {true, false, -4, 0, "a"}, {true, true, 0, 5, "b"},  {true, true, 0, -1, "c"}};
    for (const Case& test : cases) {
        Restart();
        Write("test/stages", "{shared: {extends: test/stage}, entries: {a: {}, b: {}, c: {}}}");
        Write("test/levels",
              R"({type: LevelConfig, invasionStages: [test/stages/c, test/stages/a, test/stages/b], battleLabLevels:
            [{stageList: [test/stages/a, test/stages/b, test/stages/c], minRandomIndex: 2, maxRandomIndex: 2}]})");
        Settings::SetFlag("ObDone", test.onboarded);
        Settings::SetInt("CurrentLevel", test.level);
        Settings::SetInt("CurrentInvasionLevel", test.invasions);
        StartBattle(test.invasion);
        EXPECT_EQ(Battle().GetStage()->ObjectName(), test.stage) << test.level << ' ' << test.invasions;
        // The comparison turns into 1 or 0, so the event must come exactly once with the count of
        // 5 and not at all in the other cases.
        EXPECT_EQ(std::ranges::count(kit->events, "Progression Start Invasion Level05"), test.invasions == 5);
    }
}

// The arenas run from P0 to P6. The first chest stays, then those of the fourth and the sixth,
// which are P3 and P5. The names are joined in walking order, so one string shows both which
// chests are left and that no others are. The Goal has no chest and adds nothing.
TEST_F(LevelTest, TheFirstChestAndEveryOtherFromTheFourthRemainButNoneDuringTheOnboarding) {
    for (const bool onboarded : {true, false}) {
        Restart();
        std::string names, children;
        // Evenly up to the goal at 40, as a stage's platforms stand.
        for (int i = 0; i < 7; ++i) {
            names += fmt::format("P{}, ", i);
            children +=
                fmt::format("P{}: {{extends: templates/test/parts/arena, position: [0, 0, {}]}}, ", i, 40.0 * i / 7);
        }
        WriteStage(names + "Goal", children);
        Settings::SetFlag("ObDone", onboarded);
        StartBattle();
        std::string kept;
        for (const Ref<Platform>& platform : Battle().GetStage()->Platforms())
            kept += platform->Chest() ? platform->ObjectName() : "";
        EXPECT_EQ(kept, onboarded ? "P0P3P5" : "");
    }
}

// In of the first arena is inactive, so the walk begins at its Out: 10 + 3 gives z = 13, with the
// arrow 3 above it.
TEST_F(LevelTest, WaypointsHealTheHeroAndWorkTheDoors) {
    WriteStage("First, Second, Goal",
               R"(First: {extends: templates/test/parts/arena, position: [0, 0, 10], children: {In: {active: false}}},
        Second: {extends: templates/test/parts/arena, position: [0, 0, 25]})");
    StartBattle();
    EXPECT_EQ(Battle().GreenArrow()->GetTransform().Position(), Vec3(0, 3, 13));
    // An enemy that dies on the waypoint's own spot must not work the door. The exit is still shut
    // three frames later, and it takes the hero's visit to open it.
    AddEnemy({0, 0, 13}).DestroyActor(true);
    TheHero().ReceiveDamage(20);
    RunFrames(3);
    EXPECT_TRUE(Named("First/Exit").IsActive());

    Visit("First/Out");
    EXPECT_EQ(TheHero().Health(), 50);
    // An inactive door is an open one. Reaching Out opens the way from this arena into the next,
    // and reaching the next In shuts the entrance behind the hero.
    EXPECT_FALSE(Named("First/Exit").IsActive() || Named("Second/Entrance").IsActive());
    EXPECT_THAT(kit->events, Contains("Custom WaypointReached 1 1"));

    Visit("Second/In");
    EXPECT_TRUE(Named("Second/Entrance").IsActive());
    EXPECT_EQ(Battle().CurrentWaypoint()->ObjectName(), "Out");
    EXPECT_TRUE(kit->ads.requests.empty());
}

// Four seconds leave room for the whole ending. The lift carries the hero up by 2 and it faces
// back south, while the camera has let go of its target and stays behind.
TEST_F(LevelTest, TheLastWaypointWinsOnceAndTheHeroRidesUpBeforeTheCamera) {
    Settings::SetInt("CurrentLevel", 7);
    // The multiplier is static, so the win has to set it back to 1 or it would carry over into the
    // next battle.
    Pickup::CoinMultiplier = 2;
    StartBattle();
    const auto ends = Record<GameEvents::GameEnd>();
    Visit("Finish");
    RunSeconds(4);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_TRUE(ends->front().isWin);
    EXPECT_EQ(Settings::GetInt("CurrentLevel"), 8);
    EXPECT_EQ(Pickup::CoinMultiplier, 1);
    EXPECT_TRUE(Named("VictoryMusic").IsActive() && !Named("BattleMusic").IsActive() && !Named("Joystick").IsActive());
    EXPECT_NEAR(TheHero().Position().y, 2, 0.01);
    EXPECT_LT(TheHero().GetTransform().Forward().z, -0.99f);
    EXPECT_FALSE(CameraManager::Instance->Target());

    GameEvents::Publish(GameEvents::BattleLabUpgraded{});
    EXPECT_EQ(Settings::GetInt("CurrentLevel"), 0);
}

TEST_F(LevelTest, NothingHurtsTheHeroOnceItHasReachedTheLastWaypoint) {
    StartBattle();
    const auto ends = Record<GameEvents::GameEnd>();
    const auto hits = Record<GameEvents::HeroHit>();
    Visit("Finish");
    // The push and a blow of twice the full health come after the waypoint is reached. Neither may
    // register as a hit or add a second, lost ending to the one already on its way.
    TheHero().KnockBack(TheHero().Position() + Vec3(0, 0, 1), 1);
    TheHero().ReceiveDamage(TheHero().MaxHealth() * 2);
    RunSeconds(2);

    EXPECT_TRUE(TheHero().IsAlive());
    EXPECT_EQ(TheHero().Health(), TheHero().MaxHealth());
    EXPECT_TRUE(hits->empty());
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_TRUE(ends->front().isWin);
}

// The ad shows for an ordinary level, and for an invasion only during the onboarding. Owning no
// ads leaves it out.
TEST_F(LevelTest, TheLevelEndAdIsLeftOutForOwnersOfNoAdsAndForInvasionsAfterTheOnboarding) {
    struct Case {
        bool onboarded, invasion, noAds, shown;
    };
    for (const Case& test : {Case{true, false, false, true}, Case{true, false, true, false},
                             Case{true, true, false, false}, Case{false, true, false, true}}) {
        Restart();
        Settings::SetFlag("ObDone", test.onboarded);
        StartBattle(test.invasion);
        // Set in every round, so that the true of the second case is not left standing for the
        // third.
        GameManager::noAdsPurchased = test.noAds;
        Visit("Finish");
        EXPECT_EQ(std::ranges::count(kit->ads.requests, "Level End"), test.shown);
    }
}

TEST_F(LevelTest, TheWayOutOpensOnlyAfterTheLastWave) {
    Platform& arena = EnterArena("enemySpawners: [A, B], numberOfWaves: 2, waveDelay: 0.5");
    Spawn("components: {EnemyWaveController: {amtOfWaves: 5}}"); // The platform's own number holds.
    const auto cleared = Record<GameEvents::PlatformClear>();
    arena.SpawnAllSpawners();
    for (int wave = 0; wave < 2; ++wave) {
        Visit("Arena/Out");
        // The budget of 10 is split into 5 for each spawner. A target costs 2, so after two of
        // them 1 is left, which still buys a third: three each, six in all.
        EXPECT_EQ(FindAll<Enemy>().size(), 6u); // Each spawner overdraws its budget of 5.
        EXPECT_TRUE(Named("Arena/Exit").IsActive() && !ArrowShown() && cleared->empty());
        // The hero steps back off Out, so that the next visit enters the trigger anew.
        Visit("Arena/In");
        KillAll();
        // The delay is 0.5 seconds. At 0.4 the next wave must not be there yet, and 0.2 later it
        // must be, or, after the second wave, the arena must have cleared.
        RunSeconds(0.4f);
        EXPECT_TRUE(FindAll<Enemy>().empty());
        RunSeconds(0.2f);
    }
    EXPECT_TRUE(FindAll<Enemy>().empty() && ArrowShown());
    EXPECT_EQ(cleared->size(), 1u);
    Visit("Arena/Out");
    EXPECT_FALSE(Named("Arena/Exit").IsActive());
}

// With an amount of 0 there is no enemy whose death could end the wave. Were an empty wave not
// counted, the exit would stay shut for good.
TEST_F(LevelTest, AWaveThatSpawnsNothingCountsAsCleared) {
    EnterArena("enemySpawners: [A], numberOfWaves: 2", "forcedEnemySpawn: [{amount: 0, enemy: test/enemies/target}]")
        .SpawnAllSpawners();
    RunSeconds(1.1f);
    Visit("Arena/Out");
    EXPECT_FALSE(Named("Arena/Exit").IsActive());
}

TEST_F(LevelTest, AWaveIsDrawnUntilItsBudgetOrItsCapIsSpent) {
    struct Case {
        std::string catalogue;
        int balance, cap;
        bool boss;
        int count;
        std::string kind;
    };
    // The cap stops the first case at 3 though the balance would buy more. A cap of 0 sets no
    // limit, and an enemy that costs nothing still uses up 1, so a balance of 5 gives 5. A boss is
    // bought whatever it costs and comes alone. With no boss to draw, 7 falls to 5, 3, 1 and -1,
    // which makes 4 targets. An empty catalogue yields none.
    const Case cases[] = {
        {"[test/enemies/target]", 100, 3, false, 3, "target"},
        {"[test/enemies/free]", 5, 0, false, 5, "free"},
        {"[test/enemies/target, test/enemies/boss]", 9, 9, true, 1, "boss"},
        {"[test/enemies/target]", 7, 9, true, 4, "target"},
        {"[]", 7, 9, false, 0, ""},
    };
    for (const Case& test : cases) {
        Restart();
        Write("test/enemy_database", "{type: EnemyDatabase, enemies: " + test.catalogue + "}");
        StartBattle();
        auto& spawner = Place({9, 0, 9}, "extends: templates/test/parts/spawner").Require<Spawner>();
        spawner.SpawnEnemies(test.balance, test.cap, test.boss);
        EXPECT_EQ(spawner.RemainingEnemies(), test.count) << test.catalogue;
        for (const Ref<Enemy>& enemy : spawner.EnemyInstances()) {
            EXPECT_EQ(enemy->GetEnemyData()->Name(), test.kind);
            // The spawner's box is 4 by 2 on the ground, so enemies stand within 2 and 1 of its
            // centre.
            EXPECT_TRUE(std::abs(enemy->Position().x - 9) <= 2 && std::abs(enemy->Position().z - 9) <= 1);
            EXPECT_NEAR(enemy->GetTransform().Up().y, 1, 1e-4);
        }
    }
}

// A's death alone changes nothing. B completes the group of the encounter, and the bridge rises
// from -4 to 0. C stands twice in the exit list but dies once, and that has to be enough to clear
// the platform.
TEST_F(LevelTest, AnEncounterFiresWhenItsGroupHasDiedAndThePlatformClearsWithItsLastTarget) {
    WriteStage("Arena, Goal", R"(Arena: {extends: templates/test/parts/arena, position: [0, 0, 10],
        components: {Platform: {targetedEnemiesForExit: [A, B, C, C], encounterHandler: .}, EventFunctions: {},
            PlatformEncounterHandler: {encounters: [{enemiesForEvent: [A, B], eventToInvoke: {call: Event_RaisePlatform, with: Bridge}}]}},
        children: {A: {extends: templates/test/figures/enemy}, B: {extends: templates/test/figures/enemy}, C: {extends: templates/test/figures/enemy}}},
        Bridge: {position: [3, -4, 20]})");
    StartBattle();
    const auto cleared = Record<GameEvents::PlatformClear>();
    for (const auto& [name, height, clears] : {std::tuple{"Arena/A", -4, 0u}, {"Arena/B", 0, 0u}, {"Arena/C", 0, 1u}}) {
        Named(name).Require<Enemy>().DestroyActor(true);
        RunSeconds(0.6f);
        EXPECT_EQ(Named("Bridge").GetTransform().Position(), Vec3(3, height, 20));
        EXPECT_EQ(cleared->size(), clears);
    }
}

// A single column leaves the walk no way but north. With 4 rows it fills the four cells and the
// exit comes fifth, at z = 80, outside the grid. With 13 rows there are 13 platforms, the last at
// z = 240.
TEST_F(LevelTest, AGeneratedWalkThatIsBoxedInEndsThereWithTheExitNorthOfIt) {
    OpenScene();
    for (const auto& [rows, platforms] : {std::pair{13, 13u}, {4, 5u}}) {
        auto& generator = Spawn<BattleLabGenerator>(fmt::format(R"(
            params: {{kit: templates/stages/kit/generated}}
            components:
              BattleLabGenerator:
                generatedStagePrefab: ${{kit}}/shell
                entrancePlatform: ${{kit}}/entrance
                exitPlatform: ${{kit}}/exit
                platformPool: ["${{kit}}/crossroads"]
                gridColumns: 1
                gridRows: {}
                cellSize: 20)",
                                                                rows));
        const Ref<Stage> stage = generator.GenerateLevel();
        ASSERT_EQ(stage->Platforms().size(), platforms);
        for (std::size_t i = 0; i < platforms; ++i)
            EXPECT_EQ(stage->Platforms()[i]->GetTransform().Position(), Vec3(0, 0, 20 * i));
        // The scene is opened once for both rounds, so clearing must take the stage and its
        // platforms away before the next walk is made.
        generator.ClearPlatforms();
        EXPECT_FALSE(stage);
        EXPECT_TRUE(FindAll<Platform>().empty());
    }
}

// No battle is started here: the environment alone makes the hero, at its own position because
// spawnPos points to itself.
TEST_F(LevelTest, ATestEnvironmentPutsAReadyHeroIntoTheScene) {
    OpenScene();
    Place({2, 0, 3}, "components: {TestEnvironment: {heroToSpawn: test/hero, spawnPos: .}}");
    RunFrames();
    EXPECT_EQ(TheHero().Position(), Vec3(2, 0, 3));
    EXPECT_EQ(TheHero().Health(), 50);
    EXPECT_TRUE(Player::Instance->Initialized());
}

} // namespace

// The fallen hero is laid on the last waypoint, which must not turn the loss into a win. After the
// revival it has not moved, so the waypoint has to notice a hero that was already inside it. The
// second ending is then the win.
TEST_F(LevelTest, AFallenHeroWinsOnlyOnceRevivedWhereItLies) {
    StartBattle();
    const auto ends = Record<GameEvents::GameEnd>();
    TheHero().ReceiveDamage(TheHero().MaxHealth() * 2);
    Visit("Finish");
    RunSeconds(2);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_FALSE(ends->front().isWin);
    EXPECT_FALSE(TheHero().IsAlive());

    GameEvents::Publish(GameEvents::RevivePlayer{});
    RunSeconds(1);
    ASSERT_EQ(ends->size(), 2u);
    EXPECT_TRUE(ends->back().isWin);
}
