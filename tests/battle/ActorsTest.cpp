/*
 * Exercises the hero, the enemies and buffs in a running battle that SetUp starts for each test. A
 * test adds enemies or writes assets, drives the actors by touch input, direct calls or teleports,
 * then lets frames or seconds pass and reads the results. Many expected figures rest on the hero's
 * starting health of 50.
 */
#include "battle/BattleTest.h"

#include "battle/buffs/BuffManager.h"
#include "battle/control/CameraManager.h"
#include "core/config/BuffData.h"
#include "engine/animation/Animator.h"

using namespace engine;
using testing::Contains;

namespace {

class ActorsTest : public BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    // The fields are pasted inside the braces, so they must be a bare comma-separated list.
    static BuffData& BuffOf(const std::string& name, const std::string& fields) {
        Write("test/" + name, "{type: BuffData, addMovementSpeed: 0, addAttackPeriod: 0, " + fields + "}");
        return Content::Load<BuffData>("test/" + name);
    }
};

TEST_F(ActorsTest, AHitStartsFramesOfSafetyButTheKillingHitDoesNot) {
    Enemy& enemy = AddEnemy({0, 0, 8}, "", "invulnerableFramesDamage: 10, destroyTime: 5");
    enemy.ReceiveDamage(-5);
    enemy.ReceiveDamage(10);
    EXPECT_EQ(enemy.Health(), 30);
    // Four of the ten frames are over and the model is hidden; seven more make eleven, past the
    // end, and it shows again.
    RunFrames(4);
    EXPECT_FALSE(enemy.Model()->IsActive());

    RunFrames(7);
    EXPECT_TRUE(enemy.Model()->IsActive());
    enemy.ReceiveDamage(40);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_FALSE(enemy.InvulnerableFramesActive());
}

TEST_F(ActorsTest, ALethalPushCarriesTheBodyAndKillsItOnlyWhenTheLastPushEnds) {
    Enemy& enemy = AddEnemy({0, 0, 8}, "", "destroyTime: 5");
    enemy.ForcePush({5, 0, 0}, 0.2f, true);
    enemy.ReceiveDamage(99);
    RunSeconds(0.1f);
    // At 0.1 s the second push takes over and runs until 0.6 s. The first would have ended at 0.2
    // s, so being alive at 0.4 s shows that death waits for the later end; by 0.7 s it has come.
    enemy.ForcePush({5, 0, 0}, 0.5f, true);
    RunSeconds(0.3f);
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_FALSE(enemy.CanAttack());

    RunSeconds(0.3f);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_GT(enemy.Position().x, 3);
}

TEST_F(ActorsTest, AChargersDashCannotCancelTheDeathOfALethalPush) {
    Enemy& charger = AddEnemy({0, 0, 8}, "dashForce: 19", "destroyTime: 5");
    charger.ForcePush({5, 0, 0}, 0.2f, true);
    charger.ReceiveDamage(99);
    RunSeconds(0.1f);
    // Its clip's dash event, as it fires in the middle of the knock.
    charger.DashForward(0.3f);
    // The dash begins at 0.1 s and lasts 0.3 s, so by 0.6 s both it and the push are over.
    RunSeconds(0.5f);
    EXPECT_FALSE(charger.IsAlive());
}

TEST_F(ActorsTest, BuffsCompoundUpToTheirLimitRoundHalvesToEvenAndNeverHeal) {
    const BuffData& buff = BuffOf(
        "buff",
        "buffId: 7, multMaxHealth: 1.25, addMaxHealth: 2, multAttackDamage: 1.25, addAttackDamage: 0, maxStacks: 2");
    BuffManager& buffs = *TheHero().GetBuffManager();
    buffs.RemoveBuff(buff);
    // The third application exceeds maxStacks 2 and is ignored. Attack damage shows the rounding
    // too: 10 gives 12.5, rounded to 12, and 12 times 1.25 is 15.
    for (int i = 0; i < 3; ++i)
        buffs.ApplyBuff(buff);
    EXPECT_EQ(TheHero().MaxHealth(), 82); // 62.5 to 62, 64; 80, 82
    EXPECT_EQ(TheHero().AttackDamage(), 15);
    EXPECT_EQ(TheHero().Health(), 50);

    // Takes off one stack, not the whole buff, leaving 64. The curse then halves that to 32 and
    // pulls the health of 50 down with it.
    buffs.RemoveBuff(buff);
    EXPECT_EQ(TheHero().MaxHealth(), 64);
    buffs.ApplyBuff(BuffOf("curse", "buffId: 8, multMaxHealth: 0.5, addMaxHealth: 0"));
    EXPECT_EQ(TheHero().Health(), 32);
    EXPECT_EQ(Buff(BuffOf("many", "maxStacks: 150")).MAXStacks, 99);

    Log::SetEnabled(true);
    buffs.ApplyBuff(404);
    EXPECT_THAT(Logged(), Contains("Cannot apply buff with ID : 404. Buff cannot be found in BuffDatabase"));
}

TEST_F(ActorsTest, TheHerosDeathLosesTheBattleAndARevivalGivesNinetySafeFrames) {
    const auto ends = Record<GameEvents::GameEnd>();
    TheHero().ReceiveDamage(50);
    RunSeconds(1);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_FALSE(ends->front().isWin);
    EXPECT_FALSE(TheHero().Model()->IsActive());
    EXPECT_FALSE(TheHero().GetHealthBar());
    EXPECT_FALSE(TheHero().BasicAttack());
    EXPECT_THAT(kit->events, Contains("Custom PlayerDeath Unknown"));

    GameEvents::Publish(GameEvents::RevivePlayer{});
    EXPECT_TRUE(TheHero().GetHealthBar());
    // 88 frames lie inside the ninety, so the hit is ignored. After 91 both hits of 5 count and
    // take 50 to 40, so the first of them opens no new safe period.
    RunFrames(88);
    TheHero().ReceiveDamage(5);
    EXPECT_EQ(TheHero().Health(), 50);
    RunFrames(3);
    TheHero().ReceiveDamage(5);
    TheHero().ReceiveDamage(5);
    EXPECT_EQ(TheHero().Health(), 40);

    // With an attacker on record, the event names it in place of Unknown.
    TheHero().SetLastHit(Place({0, 0, 8}, "extends: templates/test/figures/enemy").Require<Enemy>());
    TheHero().ReceiveDamage(50);
    EXPECT_THAT(kit->events, Contains("Custom PlayerDeath target"));
}

TEST_F(ActorsTest, ADragWalksAndAReleaseAttacksWhileAFlickIsTheSpecialAttack) {
    Press({270, 300});
    MoveTo({470, 300});
    RunSeconds(0.5f);
    EXPECT_NEAR(TheHero().Position().x, 5, 0.3);
    EXPECT_NEAR(CameraManager::Instance->Offset().x, 6, 1e-3);
    EXPECT_GT(TheHero().GetTransform().Forward().x, 0.99f);
    // Letting go after half a second of dragging is a basic attack. The flick below covers 80
    // units with no time run between press and release.
    Release({490, 300});
    EXPECT_GT(TheHero().AttackCd(), 0);
    EXPECT_FALSE(TheHero().UsingSpecialAttack());
    EXPECT_FALSE(TheHero().GetAnimator()->GetBool("Running"));

    Press({270, 300});
    Release({270, 380});
    EXPECT_TRUE(TheHero().UsingSpecialAttack());
}

TEST_F(ActorsTest, TheFourthAttackOfAComboIsSpecialUnlessThePlayerPaused) {
    // The pauses lie on either side of 2 s. The 0.3 s before each of the first three attacks lets
    // the cooldown pass, and the second round shows that the count starts again after a special
    // attack.
    for (const float pause : {0.3f, 2.1f}) {
        for (int i = 0; i < 3; ++i) {
            RunSeconds(0.3f);
            Player::Instance->OnRelease();
            if (i < 2)
                Player::Instance->OnRelease(); // Refused by the cooldown, so not counted.
            EXPECT_FALSE(TheHero().UsingSpecialAttack());
        }
        RunSeconds(pause);
        Player::Instance->OnRelease();
        EXPECT_EQ(TheHero().UsingSpecialAttack(), pause < 2);
    }
}

TEST_F(ActorsTest, TheHeroTurnsToTheNearestEnemyInReachAndAttacksOnceItFacesIt) {
    // One enemy is 8 away and one 0.3 away; neither draws an attack or the reticle in 0.6 s.
    AddEnemy({0, 0, 8});
    AddEnemy({0.3f, 0, 0});
    Player::Instance->SetCanAutoAttack(true);
    RunSeconds(0.6f);
    EXPECT_EQ(TheHero().AttackCd(), 0);
    EXPECT_EQ(CameraManager::Instance->Offset(), Vec3(0, 0, -10));
    EXPECT_FALSE(Named("ReticleMark").IsActive());

    // Stands behind the hero, who has to turn first; a forward z below -0.79 is within about 38
    // degrees of straight backwards.
    AddEnemy({0, 0, -3});
    EXPECT_EQ(TheHero().AttackCd(), 0);
    ASSERT_TRUE(RunUntil([] { return TheHero().AttackCd() > 0; }, 1));
    EXPECT_LT(TheHero().GetTransform().Forward().z, -0.79f);
    EXPECT_TRUE(Named("ReticleMark").IsActive());
}

TEST_F(ActorsTest, WithStopToShootAWalkingHeroHoldsItsFire) {
    kit->remoteConfig.Set("stopToShoot", 1);
    kit->publisher.Initialized.Raise();
    AddEnemy({0, 0, 3});
    Press({270, 300});
    Player::Instance->SetCanAutoAttack(true);
    RunSeconds(0.2f);
    EXPECT_EQ(TheHero().AttackCd(), 0);
    Release({270, 300});
    EXPECT_GT(TheHero().AttackCd(), 0);
}

TEST_F(ActorsTest, AnEnemyChasesStopsInRangeShootsAndChasesAgain) {
    Enemy& enemy = AddEnemy({0, 0, 12}, R"(initialLevel: 3, movementSpeed: 6, attackPeriod: 5,
        combatProfiles: [{minRange: 3, maxRange: 6, prefabProjectile: templates/test/figures/shot}])",
                            "agent: .");
    EXPECT_EQ(enemy.Health(), 40);
    // The enemy closes in from 12 and stops between 5 and 6 away, just inside its maximum range;
    // the hero loses 6 health.
    ASSERT_TRUE(RunUntil([&] { return TheHero().Health() < 50; }));
    EXPECT_EQ(TheHero().Health(), 44);
    EXPECT_EQ(TheHero().LastHit(), &enemy);
    EXPECT_TRUE(enemy.Attacking());
    EXPECT_NEAR(enemy.GetTargetDistance(), 5.5, 0.5);

    // A distance of 2 is below minRange 3, so no profile fits. With the hero at -10 the enemy is
    // out of range and must chase again.
    Teleport(enemy.Position() - Vec3(0, 0, 2));
    EXPECT_EQ(enemy.RandomValidCombatProfile(), nullptr);
    Teleport({0, 0, -10});
    EXPECT_FALSE(enemy.Attacking());
    EXPECT_TRUE(RunUntil([&] { return enemy.Attacking(); }));
}

TEST_F(ActorsTest, APriorityProfileSetsTheRangeToEngageAndTheOthersFireOnTheWay) {
    Enemy& enemy = AddEnemy(
        {0, 0, 8}, "combatProfiles: [{animationTrigger: Far, maxRange: 10}, {maxRange: 4, priorityProfile: true}]",
        "agent: .");
    // At about 8 the Far profile fits within its 10 and fires, but the enemy counts as attacking
    // only inside the priority range of 4, reached with the hero at z 5.
    RunFrames(2);
    EXPECT_FALSE(enemy.Attacking());
    EXPECT_TRUE(enemy.GetAnimator()->GetBool("Far"));
    Teleport({0, 0, 5});
    EXPECT_TRUE(enemy.Attacking());
}

TEST_F(ActorsTest, ABossTakesTheLesserEnemiesNearTheHeroWithItAndEachDiesOnce) {
    const std::string loot = "lootData: {loot: templates/test/figures/mark, minAmt: 2, maxAmt: 2}";
    Enemy& boss = AddEnemy({0, 0, 30}, loot, "typeOfEnemy: Boss");
    const Enemy& rival = AddEnemy({5, 0, 5}, loot, "typeOfEnemy: Boss");
    const Enemy& near = AddEnemy({0, 0, 23}, loot);
    const Enemy& far = AddEnemy({0, 0, 25}, loot);
    // The second call must add nothing: two deaths with two marks each make 4. The enemy 23 from
    // the hero falls, while the one at 25 is closer to the boss yet lives, so the distance is
    // taken from the hero. The rival is spared as a boss.
    boss.DestroyActor(false);
    boss.DestroyActor(false);
    EXPECT_FALSE(near.IsAlive());
    EXPECT_TRUE(far.IsAlive() && rival.IsAlive());
    EXPECT_EQ(Count("Mark"), 4);
    EXPECT_EQ(Battle().ActiveEnemies().size(), 2u);
}

TEST_F(ActorsTest, AnEnemyThatBurstsOnContactHurtsOnceAndADummyNever) {
    const std::string bursts = "destroyOnContactWithHero: true, collisionBaseDamage: 3";
    const Enemy& dummy = AddEnemy({4, 0, 0}, bursts, "typeOfEnemy: TargetDummy, destroyTime: 5");
    const Enemy& bomb = AddEnemy({-4, 0, 0}, bursts, "destroyTime: 5");
    // Touches the dummy, then the bomb, moves off and returns to the bomb's place. Health drops
    // once, by 7, from 50 to 43.
    for (const float x : {4.0f, -4.0f, 0.0f, -4.0f})
        Teleport({x, 0, 0});
    EXPECT_FALSE(dummy.IsAlive() || bomb.IsAlive());
    EXPECT_EQ(TheHero().Health(), 43);
}

TEST_F(ActorsTest, AnEnemyFlinchesOnceInFiveSecondsAndMaySelfDestructWhenLow) {
    Enemy& enemy = AddEnemy({0, 0, 8}, "explodeAtLowHealth: true, lowHealthRange: 0.5");
    // The hits fall at 0, 4 and 5.1 s, so only the middle one comes within five seconds of a
    // flinch.
    for (const auto& [wait, flinches] : {std::pair{0.0f, true}, {4.0f, false}, {1.1f, true}}) {
        RunSeconds(wait);
        EXPECT_FALSE(enemy.Invulnerable());
        enemy.ReceiveDamage(5);
        EXPECT_EQ(enemy.GetAnimator()->CurrentState() == "EnemyHit", flinches);
    }
    RunFrames();
    EXPECT_TRUE(enemy.Invulnerable());
    EXPECT_TRUE(enemy.GetAnimator()->GetBool("SelfDestruct"));
}

TEST_F(ActorsTest, AClipCanPauseItsEnemyAndInvokeTheEnemysEvents) {
    // There is one animationEvents entry, so index 0 hides the model and index 1 must do no harm.
    // The pause runs from 0.1 to 0.6 s, hence the checks at 0.3 and 0.7 s.
    Enemy& enemy = AddEnemy({0, 0, 8}, "", "animationEvents: [{target: Model, call: SetActive, with: false}]", R"(
        Rig: {components: {EnemyEventFunctions: {enemy: ..}, Animator: {clip: {events: {0.1:
            [{call: PauseAnimation, with: 0.5}, {call: ExecuteAnimEvent, with: 0}, {call: ExecuteAnimEvent, with: 1}]}}}}})");
    RunSeconds(0.3f);
    EXPECT_FALSE(enemy.CanMove() || enemy.Model()->IsActive());
    EXPECT_EQ(enemy.GetAnimator()->Speed(), 0);
    RunSeconds(0.4f);
    EXPECT_TRUE(enemy.CanMove());
    EXPECT_EQ(enemy.GetAnimator()->Speed(), 1);
}

} // namespace
