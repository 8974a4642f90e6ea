/*
 * Puts enemies one at a time into a walled room with a hero and checks how they fight, warn and
 * die. StartDuel sets the room up afresh and fills `hero`, `enemy` and `data`, so a test calls it
 * before it touches any of them. The tests then step the game forward and look at health, at
 * objects found by name or type, or at whether `enemy` still refers to something.
 */
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/weapons/Projectile.h"
#include "battle/world/Pickup.h"
#include "core/GameEvents.h"
#include "core/config/EnemyDatabase.h"
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// One shipped enemy against a hero who never strikes back, on a walled platform.
class EnemiesTest : public GameTest {
protected:
    // StartDuel makes this both the maximum and the current health, so a drop to 999 already
    // counts as hurt.
    static constexpr int HeroHealth = 1000;

    void StartDuel(const std::string& enemyPath) {
        Restart();
        GameEvents::Init();
        // The floor's top lies at height 0 and its edges meet the walls' inner faces: it ends at x
        // = 7, where the east wall, centred on 7.5 and 1 thick, begins.
        Spawn(R"(
            components: {Wallet: {}}
            children:
              Floor: {layer: Ground, components: {BoxCollider: {size: [14, 1, 18], center: [0, -0.5, 0]}, WalkableFloor: {}}}
              North: {position: [0, 0, 9.5], components: {BoxCollider: {size: [16, 6, 1]}}}
              South: {position: [0, 0, -9.5], components: {BoxCollider: {size: [16, 6, 1]}}}
              East: {position: [7.5, 0, 0], components: {BoxCollider: {size: [1, 6, 20]}}}
              West: {position: [-7.5, 0, 0], components: {BoxCollider: {size: [1, 6, 20]}}})");
        hero = Instantiate(Content::Load<Hero>("templates/heroes/eyes_fire"), Vec3(1, 0, -3));
        hero->Init();
        hero->SetMaxHealth(HeroHealth);
        hero->SetHealth(HeroHealth);
        hero->SetMoveSpeed(1);
        data = Content::Load<EnemyData>(enemyPath);
        enemy = Instantiate(*data->Prefab(), Vec3(-1, 0, 5));
    }

    std::vector<std::string> CataloguePaths() const {
        std::vector<std::string> paths;
        for (const Ref<EnemyData>& entry : Content::Load<EnemyDatabase>("catalogue/enemy_database").Enemies())
            paths.push_back(entry->Path());
        return paths;
    }

    bool IsHeroHurt() const { return hero->Health() < HeroHealth; }

    Ref<Hero> hero;
    Ref<Enemy> enemy;
    Ref<EnemyData> data;
};

TEST_F(EnemiesTest, EachHurtsAHeroWhoStandsStill) {
    for (const std::string& path : CataloguePaths()) {
        SCOPED_TRACE(path);
        StartDuel(path);
        EXPECT_EQ(enemy->GetEnemyData(), data);
        EXPECT_EQ(enemy->TypeOfEnemy(), data->GetEnemyType());
        // A target dummy must leave the hero unhurt for the whole limit of 15, so the expected
        // result is false for it and true for the others.
        EXPECT_EQ(RunUntil([&] { return IsHeroHurt(); }, 15), data->GetEnemyType() != EnemyType::TargetDummy);
    }
}

TEST_F(EnemiesTest, EachFallsToTheHerosShotsDropsCoinsAndGoes) {
    const std::string shot = R"(
        layer: PlayerShot
        components:
          RigidBody: {useGravity: false}
          SphereCollider: {trigger: true}
          Projectile:
            {forcePlayerOwn: true, initOnStart: true, killTime: 0.1, knockback: 3, destroyOnEnemyContact: false,
             destroyOnMiscContact: false})";
    for (const std::string& path : CataloguePaths()) {
        SCOPED_TRACE(path);
        StartDuel(path);
        RunFrames(2);
        // Rounding down and adding 1 makes the third shot the fatal one: 100 gives 34, so two
        // shots deal 68 and three deal 102. A maximum of 6 would give 3, and the second shot would
        // already kill.
        hero->SetAttackDamage(enemy->MaxHealth() / 3 + 1);
        for (int hit = 0; hit < 3; ++hit) {
            ASSERT_TRUE(enemy->IsAlive());
            Instantiate(Template(shot), enemy->Position() + WorldUp);
            RunSeconds(0.3f);
        }
        EXPECT_TRUE(RunUntil([&] { return FindFirst<Pickup>(); }, 2));
        EXPECT_TRUE(RunUntil([&] { return !enemy; }, 2));
    }
}

TEST_F(EnemiesTest, EveryAttackOfABossHurts) {
    for (const char* attack : {"Attack", "Charge", "Lob", "Fan", "Nova", "Spiral"}) {
        SCOPED_TRACE(attack);
        StartDuel("catalogue/enemies/lunar_boss");
        enemy->GetTransform().SetPosition(hero->Position() + WorldForward * 4.0f);
        enemy->GetTransform().LookAt(hero->Position());
        RunFrames(2);
        // The long cooldown is meant to hold back the boss's own attacks, so that any harm comes
        // from the one played here.
        enemy->SetAttackCd(100);
        enemy->GetAnimator()->Rebind();
        enemy->GetAnimator()->Play(attack);
        EXPECT_TRUE(RunUntil([&] { return IsHeroHurt(); }, 4));
    }
}

TEST_F(EnemiesTest, AHeroWhoRunsAsideAQuarterSecondAfterTheWarningEscapes) {
    for (const char* name : {"tower_brawler", "tower_gunner", "tower_charger", "tower_laser", "volcano_bomber"}) {
        SCOPED_TRACE(name);
        StartDuel(std::string("catalogue/enemies/") + name);
        const auto isWarned = [&] {
            return std::ranges::any_of(ActiveObjects(),
                                       [](const SceneObject* shown) { return shown->Name() == "Fill"; });
        };
        ASSERT_TRUE(RunUntil(isWarned));
        RunSeconds(0.25f);
        // The cross product gives the level direction square to the line of attack: for (0, 0, -1)
        // it is (1, 0, 0). It is taken once, so the hero runs straight even if the enemy turns.
        const Vec3 aside = glm::cross(Normalized(enemy->GetDirTowardsTarget()), WorldUp);
        for (int frame = 0; frame < 30; ++frame) {
            hero->MoveDirection(aside * 7.0f * Engine::FrameSeconds);
            RunFrames();
        }
        RunSeconds(1);
        EXPECT_FALSE(IsHeroHurt());
    }
}

TEST_F(EnemiesTest, ASpinnerWarnsOfItsFirstVolleyEvenIfItIsHitOnArrival) {
    StartDuel("catalogue/enemies/tower_spinner");
    RunFrames(2);
    enemy->ReceiveDamage(1);
    RunSeconds(0.7f);
    EXPECT_TRUE(Named("Warning").IsActive());
    // The warning must show while no projectile is out yet; the next check then waits for the
    // volley, so a warning that no shot follows fails too.
    EXPECT_FALSE(FindFirst<Projectile>());
    EXPECT_TRUE(RunUntil([] { return FindFirst<Projectile>(); }, 1));
}

TEST_F(EnemiesTest, AHeroWhoFallsLiesThereUntilItIsRevived) {
    StartDuel("catalogue/enemies/dummy");
    RunFrames(2);
    hero->ReceiveDamage(HeroHealth);
    RunSeconds(1);
    EXPECT_TRUE(Named("Fallen").IsActive());
    GameEvents::Publish(GameEvents::RevivePlayer{});
    RunSeconds(0.5f);
    EXPECT_FALSE(Named("Fallen").IsActive());
}

} // namespace
