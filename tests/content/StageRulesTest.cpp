/*
 * Checks the shipped stages against the rules that the battle code relies on: fights that start, a
 * walkable way to the goal, kill zones beneath, working smoke, varied props and crate rewards.
 * Most tests pass a lambda to one fixture method, which puts the stages of both catalogues and a
 * generated one into the scene in turn and reloads the scene after each. The lambdas then probe
 * the live stage with physics queries and a few simulated frames or seconds. The remaining tests
 * read the authored templates and catalogues directly, without putting a stage into the scene.
 */
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/effects/ChimneySmoke.h"
#include "battle/effects/DissolveWall.h"
#include "battle/effects/RandomMeshSelector.h"
#include "battle/hud/NavigationIndicator.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/BattleLabGenerator.h"
#include "battle/level/Platform.h"
#include "battle/level/Spawner.h"
#include "battle/level/Stage.h"
#include "battle/level/Waypoint.h"
#include "battle/weapons/Laser.h"
#include "battle/weapons/ShootingPattern.h"
#include "battle/world/CrateSpawner.h"
#include "battle/world/HazardArea.h"
#include "battle/world/KillZone.h"
#include "battle/world/PersistentSpawner.h"
#include "battle/world/PropEvents.h"
#include "battle/world/Trap.h"
#include "core/config/HeroData.h"
#include "core/config/LevelConfig.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "support/Authored.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The walk test samples the floor on a grid of this spacing, which equals the hero's radius, so
// the spheres tested at neighbouring cells overlap.
constexpr float CellSize = 0.5f;
constexpr float HeroRadius = 0.5f;

/// What the rules need of every shipped stage.
class StageRules : public GameTest {
protected:
    StageRules() { StartGame(); }

    /// Those of both stage orders and the invasions, each once.
    static std::vector<const Stage*> Templates() {
        // Stages are told apart by address, so one that is listed in both catalogues is kept once,
        // at its first place. The linear search keeps the catalogue order, which a set of pointers
        // would not.
        std::vector<const Stage*> stages;
        const auto add = [&](const std::vector<Ref<Stage>>& list) {
            for (const Ref<Stage>& stage : list)
                if (std::ranges::count(stages, stage.Get()) == 0)
                    stages.push_back(stage.Get());
        };
        for (const char* path : {"catalogue/levels", "catalogue/levels_alt"}) {
            const LevelConfig& levels = Content::Load<LevelConfig>(path);
            for (const HeadquarterLevelsSettings& entry : levels.BattleLabLevels())
                add(entry.StageList());
            add(levels.InvasionStages());
        }
        return stages;
    }

    static BattleLabGenerator& Generator() { return BattleLabController::Instance->Require<BattleLabGenerator>(); }

    /// Puts each of those, and then a generated one, into a fresh game scene.
    void ForEachStage(const std::function<void(Stage&)>& check) {
        std::vector<const Stage*> stages = Templates();
        // The null entry at the end stands for the generated stage; it has no template to copy or
        // to name in the trace.
        stages.push_back(nullptr);
        for (const Stage* original : stages) {
            SCOPED_TRACE(original ? original->Path() : "a generated stage");
            Stage& stage = original ? Instantiate(*original) : Generator().GenerateLevel();
            stage.GetObject().SetActive(true);
            // The stage gets two frames to start up before the check looks at it.
            RunFrames(2);
            check(stage);
            // Reloading clears away the stage and whatever the check has spawned, so the next
            // stage starts alone. A check must not keep references to scene objects beyond its own
            // call.
            SceneLoader::Load("Game");
            RunFrames(2);
        }
    }

    // The sphere is centred one unit above the ground with a radius of 0.5, so it covers heights
    // from 0.5 to 1.5 and does not touch a flat floor at 0. Triggers are ignored because they do
    // not block a walking hero.
    static bool IsWalledOff(const Vec3& ground) {
        const LayerMask walls{LayerMask::Only(LayerNamed("Default")).bits | LayerMask::Only(LayerNamed("Wall")).bits};
        return std::ranges::any_of(Physics::OverlapSphere(ground + WorldUp, HeroRadius, walls),
                                   std::not_fn(&Collider::IsTrigger));
    }

    // True as soon as one of the platforms has the component somewhere in its hierarchy; an empty
    // list gives false.
    template <class Device>
    static bool Holds(const std::vector<Ref<Platform>>& platforms) {
        return std::ranges::any_of(platforms, [](const Ref<Platform>& platform) {
            return platform->GetObject().GetInChildren<Device>(true) != nullptr;
        });
    }

    // Casts a ray 100 units straight down that sees just the named layer, and returns null when
    // nothing on it is hit. Colliders on other layers in between do not stop the ray.
    static const Collider* Below(const Vec3& point, const char* layer) {
        const auto hit = Physics::Raycast({point, -WorldUp}, 100, LayerMask::Only(LayerNamed(layer)));
        return hit ? hit->collider : nullptr;
    }
};

} // namespace

TEST_F(StageRules, AHeroWhoEntersAPlatformWithSpawnersStartsItsFightAndIsShownTheWayOut) {
    ForEachStage([&](Stage& stage) {
        // The hero is made anew for each stage, because the scene reload removes the previous one.
        Hero& hero = Instantiate(*Content::Load<HeroData>("catalogue/heroes/optico").HeroPrefab());
        for (const Ref<Platform>& platform : stage.Platforms()) {
            if (platform->EnemySpawners().empty())
                continue;
            SCOPED_TRACE(platform->Path());
            EXPECT_TRUE(platform->OutWaypoint()->Get<NavigationIndicator>());

            // A platform may have no way in, and then the hero stays where he is. Enabling the
            // collider by hand lets him enter this platform although the fight on the one before
            // has not been won.
            if (const Ref<Waypoint> way = platform->InWaypoint()) {
                way->Require<Collider>().SetEnabled(true);
                hero.GetTransform().SetPosition(way->GetTransform().Position());
            }
            // The reference is tested first because an enemy may already be destroyed. Either the
            // first spawner's enemies or those targeted for the exit will do; front() is valid
            // since platforms without spawners were skipped above.
            const auto isThere = [](const Ref<Enemy>& enemy) { return enemy && enemy->GetObject().IsActive(); };
            EXPECT_TRUE(RunUntil([&] {
                return std::ranges::any_of(platform->EnemySpawners().front()->EnemyInstances(), isThere) ||
                       std::ranges::any_of(platform->TargetedEnemiesForExit(), isThere);
            }));
        }
    });
}

TEST_F(StageRules, WithEveryDoorOpenTheHeroCanWalkToTheGoalAndNowhereFalls) {
    ForEachStage([&](Stage& stage) {
        for (const Ref<Platform>& platform : stage.Platforms()) {
            // One that starts sunken rises before the way to it opens.
            platform->GetTransform().SetPosition(platform->GetTransform().Position() * Vec3(1, 0, 1));
            BattleLabController::ToggleDoor(platform->Entrance(), false);
            BattleLabController::ToggleDoor(platform->Exit(), false);
        }
        RunFrames(2);

        const Vec3 start = stage.PlayerSpawnPoint()->Position();
        const Vec3 goal = stage.EndPlatformAnimator()->GetTransform().Position();
        // A flood fill over grid cells, counted from the spawn point. It ends only because walls
        // enclose the walkable area or because a cell without floor stops it, so a gap in the
        // walls shows up as a missing floor.
        std::set<std::pair<int, int>> seen;
        std::vector<std::pair<int, int>> open{{0, 0}};
        bool reachesGoal = false;
        while (!open.empty()) {
            const auto [x, z] = open.back();
            open.pop_back();
            // Cell (3, -2) lies at the start plus (1.5, 0, -1).
            const Vec3 place = start + Vec3(x, 0, z) * CellSize;
            // Marking the cell comes first, so a walled cell is also tested just once. Skipping it
            // here keeps its neighbours from being added, which is what stops the fill at a wall.
            if (!seen.insert({x, z}).second || IsWalledOff(place))
                continue;
            // A failed assertion leaves only this lambda, so the stages after it are still
            // checked.
            ASSERT_TRUE(Below(place + WorldUp, "Ground")) << "No floor at " << place.x << ", " << place.z;
            // The distance includes height, so the goal has to be close to the spawn point's level
            // as well. The fill goes on after reaching it, since the rest of the floor must be
            // checked too.
            reachesGoal = reachesGoal || glm::distance(place, goal) < 1;
            open.insert(open.end(), {{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}});
        }
        EXPECT_TRUE(reachesGoal);
    });
}

TEST_F(StageRules, WhatIsPushedOffAPlatformLandsInAKillZone) {
    constexpr float Reach = 20;
    ForEachStage([&](Stage& stage) {
        for (const Ref<Platform>& platform : stage.Platforms()) {
            for (const Vec3& side : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
                // The rays start at four points 20 units out on both axes, beyond the corners, and
                // one unit below the platform's position. The first collider met on the layer must
                // itself carry the KillZone.
                const Collider* zone = Below(platform->GetTransform().Position() + side * Reach - WorldUp, "Zone");
                EXPECT_TRUE(zone && zone->Get<KillZone>()) << platform->Path();
            }
        }
    });
}

TEST_F(StageRules, VentsAndChimneysSmokeAndLookAlikePropsDiffer) {
    // Long enough for a vent's wisp, and short of its blast.
    constexpr float SmokeSeconds = 2;
    // Meshes are gathered over all the stages, and the set counts a shared mesh once, so many
    // props with one look do not help to pass the final check.
    std::set<const Mesh*> breakableLooks;
    int breakables = 0;
    int smokers = 0;
    ForEachStage([&](Stage& stage) {
        for (const PropEvents* prop : stage.GetObject().GetAllInChildren<PropEvents>(true)) {
            EXPECT_TRUE(prop->Get<RandomMeshSelector>()) << prop->Path();
            ++breakables;
            if (const MeshRenderer* renderer = prop->Get<MeshRenderer>())
                breakableLooks.insert(renderer->GetMesh());
        }
        for (const HazardArea* area : stage.GetObject().GetAllInChildren<HazardArea>(true)) {
            // An area without an Animator passes; one that has an Animator must also have the
            // smoke.
            EXPECT_TRUE(!area->Get<Animator>() || area->Get<ChimneySmoke>()) << area->Path();
        }

        const std::vector<ChimneySmoke*> chimneys = stage.GetObject().GetAllInChildren<ChimneySmoke>();
        // A stage without chimneys ends here and saves the simulated seconds. The smoker count at
        // the end makes sure that the loop below has run for some stage.
        if (chimneys.empty())
            return;
        RunSeconds(SmokeSeconds);
        for (const ChimneySmoke* chimney : chimneys) {
            int puffs = 0;
            for (const ParticleSystem* smoke : chimney->GetObject().GetAllInChildren<ParticleSystem>())
                puffs += smoke->ParticleCount();
            EXPECT_GT(puffs, 0) << chimney->Path();
            ++smokers;
        }
    });
    EXPECT_GT(smokers, 0);
    // Five worlds have a breakable each; their variants make many more looks.
    EXPECT_GT(breakableLooks.size(), 10u) << breakables << " breakables";
}

TEST_F(StageRules, EveryCrateListsAtLeastThreeRewards) {
    for (const std::string& path : Content::List("templates"))
        for (const CrateSpawner* crate : Content::Load<SceneObject>(path).GetAllInChildren<CrateSpawner>(true))
            EXPECT_GE(crate->Rewards().size(), 3u) << crate->Path();
}

TEST_F(StageRules, TheTowersStagesShowEveryDeviceAndOfferEveryGift) {
    // The first invasion takes the third stage's turn, and of a stage's crates only the first and the fourth appear.
    std::vector<Ref<Stage>> stages = Content::Load<LevelConfig>("catalogue/levels").BattleLabLevels().at(0).StageList();
    // The list is a copy, so the catalogue itself keeps its third stage. After the removal, index
    // 2 holds what was the fourth stage, and the span further down starts there.
    stages.erase(stages.begin() + 2);
    std::vector<Ref<Platform>> platforms;
    for (const Ref<Stage>& stage : stages)
        std::ranges::copy(stage->Platforms(), std::back_inserter(platforms));

    EXPECT_TRUE(Holds<ShootingPattern>(platforms));
    EXPECT_TRUE(Holds<Laser>(platforms));
    EXPECT_TRUE(Holds<PropEvents>(platforms));
    EXPECT_TRUE(Holds<HazardArea>(platforms));
    EXPECT_TRUE(Holds<Trap>(platforms));
    EXPECT_TRUE(Holds<KillZone>(platforms));
    EXPECT_TRUE(Holds<PersistentSpawner>(platforms));
    EXPECT_TRUE(Holds<DissolveWall>(platforms));
    EXPECT_TRUE(std::ranges::any_of(
        platforms, [](const Ref<Platform>& platform) { return Authored<bool>(*platform, "bossPriority"); }));

    std::set<GiftRewardType> gifts;
    // The first two are played during the onboarding, which has no crates.
    for (const Ref<Stage>& stage : std::span(stages).subspan(2)) {
        int position = 0;
        for (const Ref<Platform>& platform : stage->Platforms()) {
            if (!platform->Chest())
                continue;
            const std::vector<GiftRewardType>& rewards = platform->Chest()->Require<CrateSpawner>().Rewards();
            // The position counts only platforms with a chest. With chests on platforms 1, 3, 4
            // and 6, the rewards come from platforms 1 and 6.
            if (position == 0 || position == 3)
                gifts.insert(rewards.begin(), rewards.end());
            ++position;
        }
    }
    // The set drops repeated gifts, so this asks for six different kinds and not for six rewards.
    EXPECT_EQ(gifts.size(), 6u);
}

TEST_F(StageRules, PoolPlatformsAreAuthoredWithTheirExitToTheNorth) {
    const auto& pool = Authored<std::vector<Ref<Platform>>>(Generator(), "platformPool");
    EXPECT_FALSE(pool.empty());
    for (const Ref<Platform>& platform : pool)
        EXPECT_EQ(platform->ExitDirection(), Direction::North) << platform->Path();
}
