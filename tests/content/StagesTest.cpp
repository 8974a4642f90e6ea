/*
 * Plays the shipped stages from start to goal in a running battle and checks the catalogues that
 * list them. The walking tests restart the game, set up one stage, start the battle and then steer
 * the hero through a shared walk, which also fells enemies at intervals until the game ends. The
 * tutorial test fells its targets without walking. Restart, settings and random seed have to come
 * before the battle starts, because the battle is built from them.
 */
#include "battle/BattleTest.h"
#include "battle/level/Platform.h"
#include "battle/level/Stage.h"
#include "battle/level/Waypoint.h"
#include "battle/world/CrateSpawner.h"
#include "core/config/HeadquartersConfig.h"
#include "core/config/LevelConfig.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

constexpr std::array Catalogues{"catalogue/levels", "catalogue/levels_alt"};

/// The shipped stages, walked by a shipped hero who cannot be hurt and whose enemies fall soon after they appear.
class StagesTest : public BattleTest {
protected:
    // These inherited settings choose the shipped data and must be in place before a test starts
    // its battle.
    StagesTest() {
        hero = "catalogue/heroes/optico";
        enemies = "catalogue/enemy_database";
    }

    /// Each stage that a catalogue lists, with the index of a headquarters that plays it.
    static std::map<std::string, int> ListedStages() {
        // emplace keeps the first entry, so a stage listed for headquarters 1 and 3 is played with
        // 1. An invasion stage gets 0 unless it was already listed under another index.
        std::map<std::string, int> stages;
        for (const char* catalogue : Catalogues) {
            const LevelConfig& config = Content::Load<LevelConfig>(catalogue);
            for (std::size_t hq = 0; hq < config.BattleLabLevels().size(); ++hq)
                for (const Ref<Stage>& stage : config.BattleLabLevels()[hq].StageList())
                    stages.emplace(PathOf(*stage), hq);
            for (const Ref<Stage>& stage : config.InvasionStages())
                stages.emplace(PathOf(*stage), 0);
        }
        return stages;
    }

    // Finds the path by comparing addresses, which works because loading a path again gives the
    // same shared object. A stage outside the folder throws instead of being left out unnoticed.
    static std::string PathOf(const Stage& stage) {
        for (const std::string& path : Content::List("templates/stages"))
            if (&Content::Load<SceneObject>(path) == &stage.GetObject())
                return path;
        throw std::runtime_error(stage.Path() + " is not under templates/stages");
    }

    /// Heads straight for each waypoint in turn, also for one that is not open yet.
    void WalkToTheGoal() {
        // Recording has to begin before the first step, or the end of the game could be missed.
        const auto ends = Record<GameEvents::GameEnd>();
        TheHero().SetInvulnerable(true);
        int frame = 0;
        const auto step = [&] {
            if (!ends->empty())
                return true;
            EXPECT_GT(TheHero().Position().y, -0.5f) << "the hero fell";
            // Only x and z steer the joystick; the height difference is left out.
            const Vec3 way = Battle().CurrentWaypoint()->GetTransform().Position() - TheHero().Position();
            Player::Instance->OnJoystickMoved(Normalized(Vec2(way.x, way.z)));
            // Sent on every step, so a gift box that opens on the way cannot hold up the walk.
            GameEvents::Publish(GameEvents::CloseGiftBox{});
            // One enemy falls on every thirtieth step, which leaves the others time to appear and
            // choose their target.
            if (++frame % 30 == 0)
                FellOneEnemy();
            // A failed expectation also ends the walk, so one fault is not reported again on each
            // remaining step.
            return HasFailure();
        };
        ASSERT_TRUE(RunUntil(step, 120)) << "stuck before " << Battle().CurrentWaypoint()->Path();
        EXPECT_TRUE(Battle().ActiveEnemies().empty());
    }

    static void FellOneEnemy() {
        if (Battle().ActiveEnemies().empty())
            return;
        Enemy& enemy = *Battle().ActiveEnemies().front();
        // Measured from the platform's middle: an enemy at an offset of (8, -8) passes, one at (9,
        // 0) does not.
        const Vec3 fromMiddle = enemy.Position() - Battle().CurrentPlatform()->GetTransform().Position();
        EXPECT_TRUE(std::abs(fromMiddle.x) < 9 && std::abs(fromMiddle.z) < 9)
            << enemy.Path() << " is off the hero's platform";
        EXPECT_EQ(enemy.TargetActor(), &TheHero());
        enemy.DestroyActor(true);
    }
};

TEST_F(StagesTest, EveryHeadquartersHasStagesAndARandomRangeWithoutTheTutorial) {
    for (const char* catalogue : Catalogues) {
        const LevelConfig& config = Content::Load<LevelConfig>(catalogue);
        EXPECT_FALSE(config.InvasionStages().empty());
        ASSERT_EQ(config.BattleLabLevels().size(),
                  Content::Load<HeadquartersConfig>("catalogue/headquarters").HqData().size());
        EXPECT_EQ(config.BattleLabLevels()[0].StageList().at(0)->ObjectName(), "tutorial");
        // Stage 0 is the tutorial, so a lowest random index above 0 keeps it out of the draw.
        EXPECT_GT(config.BattleLabLevels()[0].MINRandomIndex(), 0);
        for (const HeadquarterLevelsSettings& levels : config.BattleLabLevels())
            EXPECT_TRUE(0 <= levels.MINRandomIndex() && levels.MINRandomIndex() <= levels.MAXRandomIndex() &&
                        levels.MAXRandomIndex() < std::ssize(levels.StageList()))
                << levels.Name();
    }
}

TEST_F(StagesTest, EveryListedStageCanBeWalkedToItsGoalAndItsCratesOfferThreeRewards) {
    for (const auto& [path, hq] : ListedStages()) {
        SCOPED_TRACE(path);
        Restart();
        // The stage under test replaces the whole invasion list, so there is no other invasion
        // stage to pick. The rest comes from the catalogue that is extended.
        Write("test/levels", "{extends: catalogue/levels, invasionStages: [" + path + "]}");
        Settings::SetInt("CurrentHq", hq);
        StartBattle(true);
        for (const CrateSpawner* crate : Battle().GetStage()->GetObject().GetAllInChildren<CrateSpawner>(true))
            EXPECT_EQ(crate->Rewards().size(), 3u);
        WalkToTheGoal();
    }
}

TEST_F(StagesTest, GeneratedStagesTurnAsideAndCanBeWalkedToTheirGoal) {
    std::set<Direction> exits;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Restart();
        OpenScene(true);
        // Seeded after the scene has opened and right before the battle starts, so random numbers
        // used while opening do not change the generated stage.
        Random::Shared() = Generator(seed);
        StartBattle();
        for (const Ref<Platform>& platform : Battle().GetStage()->Platforms())
            exits.insert(platform->ExitDirection());
        WalkToTheGoal();
    }
    // The exits of all six seeds are pooled. One stage need not turn both ways, but together they
    // must show exactly these three directions and no South.
    EXPECT_THAT(exits, testing::ElementsAre(Direction::North, Direction::East, Direction::West));
}

TEST_F(StagesTest, TheTutorialShowsItsSecondTargetsAfterTheFirstAndThenAllowsAutomaticAttacks) {
    levels = "catalogue/levels";
    Settings::SetFlag("ObDone", false);
    StartBattle();
    // The first wave has two targets and the second has three. Automatic attacks must stay off at
    // the start of both and be on only after the second has fallen.
    for (const std::size_t targets : {2u, 3u}) {
        EXPECT_FALSE(Player::Instance->CanAutoAttack() || Battle().GreenArrow()->IsActive());
        ASSERT_EQ(Battle().ActiveEnemies().size(), targets);
        while (!Battle().ActiveEnemies().empty())
            FellOneEnemy();
        RunFrames(2);
    }
    EXPECT_TRUE(Player::Instance->CanAutoAttack());
}

} // namespace
