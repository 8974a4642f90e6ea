/*
 * Checks the shipped heroes against the rules of the catalogue, then in short fights. The fixture
 * builds one arena and one target template; Begin swaps in a new hero and target for each fight
 * and adds the target to the arena's list of enemies. The tests order the blows themselves or let
 * time run, then judge by the target's health. The arena lasts through a whole test, so Begin
 * clears away the earlier pair first.
 */
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/Environment.h"
#include "core/GameEvents.h"
#include "core/config/BuffData.h"
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialBase.h"
#include "core/config/MaterialDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/PositionConstraint.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

struct Arena final : Torvane::Environment {
    static void Describe(TypeBuilder<Arena>&) {}
    void Add(Enemy& enemy) { activeEnemies.emplace_back(enemy); }
};

/// The shipped heroes, each alone on a bare floor with a target that stands still.
class HeroesTest : public GameTest {
protected:
    static const HeroDatabase& Catalogue() { return Content::Load<HeroDatabase>("catalogue/hero_database"); }

    HeroesTest() {
        // The type must be registered before Spawn, whose template names Arena as a component.
        RegisterTypes<Arena>();
        GameEvents::Init();
        arena = Spawn<Arena>(R"(
            layer: Ground
            components: {Arena: {}, InputGestureEvents: {enabled: false}, BoxCollider: {size: [99, 2, 99], center: [0, -1, 0]}}
            children: {Eye: {components: {Camera: {}, CameraManager: {}}}})");
        post = Template(R"(
            tag: Enemy
            layer: Enemy
            components:
              Enemy: {enemyData: {enemyType: TargetDummy, maxHealth: 10000}, physicsCollider: Body, groundCheck: .}
              CapsuleCollider: {trigger: true, radius: 0.6, height: 2.4, center: [0, 1.2, 0]}
              RigidBody: {kinematic: true, mass: 10000}
              BuffManager: {}
            children:
              Body: {layer: Pushed, components: {SphereCollider: {}}})");
    }

    /// The target stands ahead, at two thirds of the hero's reach.
    void Begin(HeroData& data) {
        if (hero) {
            DestroyImmediate(hero->GetObject());
            // The last fight may have killed the target, in which case the reference can already
            // be empty.
            if (target)
                Destroy(target->GetObject());
            RunSeconds(1.5f);
        }
        hero = Instantiate(*data.HeroPrefab());
        hero->Require<Player>().Init();
        hero->SetHeroData(data);
        target = Instantiate(*post, WorldForward * (data.AttackRangeRadius() * 2 / 3)).Get<Enemy>();
        arena->Add(*target);
    }

    Ref<Arena> arena;
    Ref<SceneObject> post;
    Ref<Hero> hero;
    Ref<Enemy> target;
};

TEST_F(HeroesTest, EveryPairMakesOneHeroWithWhatTheRulesNeed) {
    std::set<std::string> pairs, keys;
    for (const Ref<HeroData>& data : Catalogue().AllHeroes()) {
        SCOPED_TRACE(data->Name() + ", written at " + data->Place());
        // insert().second is false for a repeat, so no two heroes may share a pair. Together with
        // the count at the end, 3 body parts and 4 elements would need exactly 12 heroes, one for
        // each combination.
        EXPECT_TRUE(pairs.insert(data->ReqBodyPart()->Name() + data->ReqElementType()->Name()).second);
        EXPECT_TRUE(keys.insert(data->PrefKey()).second);
        const Hero& prefab = *data->HeroPrefab();
        EXPECT_GE(prefab.LevelBuff()->MAXStacks(), 50);
        EXPECT_TRUE(prefab.Require<Player>().TopCamPos()->Get<PositionConstraint>());
        EXPECT_TRUE(prefab.Require<Player>().ShoulderCamPos());
    }
    const MaterialDatabase& materials = Content::Load<MaterialDatabase>("catalogue/material_database");
    EXPECT_EQ(pairs.size(), materials.BodyParts().size() * materials.Elements().size());
}

TEST_F(HeroesTest, EveryHeroPlaysItsIntroAndStaysWhereTheLabPutsIt) {
    // The pedestal is 5 above the floor, so a figure that falls or is carried off by its animation
    // ends up elsewhere and fails the exact comparison.
    const Vec3 pedestal(0, 5, 0);
    for (const Ref<HeroData>& data : Catalogue().AllHeroes()) {
        SCOPED_TRACE(data->Name() + ", written at " + data->Place());
        Hero& figure = Instantiate(*data->HeroPrefab(), pedestal);
        auto* intro = Content::LoadResource<AnimatorController>(data->IntroResource());
        ASSERT_TRUE(intro);
        figure.GetAnimator()->SetController(intro);
        RunSeconds(3.5f);
        EXPECT_EQ(figure.Position(), pedestal);
        Destroy(figure.GetObject());
    }
}

TEST_F(HeroesTest, EveryHeroKillsWithItsBasicAndItsSpecialAttack) {
    for (const Ref<HeroData>& data : Catalogue().AllHeroes()) {
        for (const bool special : {false, true}) {
            SCOPED_TRACE(data->Name() + (special ? ", special" : ", basic"));
            Begin(*data);
            hero->Require<Player>().SetCanAutoAttack(false);
            RunFrames(2);
            // With an attack damage of 40 the target gets 80 health: two basic attacks must deal
            // that between them, while a single special must do it alone.
            const int needed = data->AttackDamage() * 2;
            target->SetHealth(needed);
            for (int blow = 0; blow < (special ? 1 : 2); ++blow) {
                // SwipeAttack returns void, and the conditional operator then needs void from the
                // other branch too, hence the cast.
                special ? hero->SwipeAttack() : static_cast<void>(hero->BasicAttack());
                RunSeconds(data->AttackPeriod() + 0.1f);
            }
            RunSeconds(2);
            // The message reads the target's health and position. GoogleTest evaluates it only on
            // failure, and this check fails only while the target still exists.
            EXPECT_TRUE(!target || !target->IsAlive())
                << data->Name() << "'s " << (special ? "special attack" : "two basic attacks") << " dealt "
                << needed - target->Health() << " of the " << needed << " that a target " << target->Position().z
                << " m ahead needed; the hero is at " << data->Place();
            EXPECT_FALSE(hero->UsingSpecialAttack());
            EXPECT_EQ(hero->Health(), hero->MaxHealth());
        }
    }
}

TEST_F(HeroesTest, NoHeroFallsFarBehindTheOthers) {
    std::vector<std::pair<const HeroData*, float>> dealt;
    float average = 0;
    for (const Ref<HeroData>& data : Catalogue().AllHeroes()) {
        Begin(*data);
        RunSeconds(20);
        const auto damage = static_cast<float>(target->MaxHealth() - target->Health());
        dealt.emplace_back(data.Get(), damage);
        // Each hero adds its share of the mean: with two heroes, damages of 300 and 500 add 150
        // and 250 to make 400. Their ratios, 0.75 and 1.25, lie within the allowed 0.5 to 1.5. The
        // judging needs a second loop because the mean is complete only after the last fight.
        average += damage / static_cast<float>(Catalogue().AllHeroes().size());
    }
    for (const auto& [data, damage] : dealt)
        EXPECT_NEAR(damage / average, 1, 0.5f)
            << data->Name() << " dealt " << damage << " in 20 s, where the heroes' average is " << average
            << "; it is written at " << data->Place();
}

} // namespace
