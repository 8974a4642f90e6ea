/*
 * Sets coins, props, crates, hazards, traps and spawners around the hero and checks what they do
 * to health, wallet and scene. Zone, Prop and StartBattleWithACrate build the pieces; a test then
 * moves the hero or publishes GameEvents such as PlatformClear, CloseGiftBox or RevivePlayer, and
 * looks at the result. Where gift boxes are counted, Record is called before the hero can open
 * one, so that no opening is missed.
 */
#include "battle/BattleTest.h"

#include "battle/level/Platform.h"
#include "battle/weapons/Projectile.h"
#include "battle/world/CrateSpawner.h"
#include "battle/world/HazardArea.h"
#include "battle/world/PersistentSpawner.h"
#include "battle/world/Pickup.h"
#include "engine/physics/RigidBody.h"
#include "lab/wallet/Wallet.h"

using namespace engine;

namespace {

class WorldTest : public BattleTest {
protected:
    /// A trigger 2 wide with this component.
    SceneObject& Zone(const Vec3& position, const std::string& component) {
        return Place(position, "{layer: Zone, components: {BoxCollider: {trigger: true, size: 2}, " + component + "}}");
    }

    // A minimum and maximum of 2 make the loot exact: a prop that breaks leaves two marks, so the
    // number of marks tells how often props have broken.
    SceneObject& Prop(const Vec3& position, int hits) {
        return Place(
            position,
            R"({tag: Prop, layer: Prop, components: {RigidBody: {useGravity: false}, BoxCollider: {trigger: true},
            PropEvents: {boxBreakVfx: templates/test/parts/waypoint, lootData: {loot: templates/test/figures/mark, minAmt: 2, maxAmt: 2}, hitsBeforeBreak: )" +
                std::to_string(hits) + "}}}");
    }

    /// A crate on the platform "Arena", which comes after "Goal".
    void StartBattleWithACrate() {
        // The stage is written before StartBattle, so that the battle starts on it. Arena stands
        // at x 9, z 9, with the crate as its child.
        WriteStage("Goal", "Arena: {extends: templates/test/parts/arena, position: [9, 0, 9], children: {Crate: "
                           "{extends: templates/props/crate}}}");
        StartBattle();
    }
};

TEST_F(WorldTest, ACoinPaysItsMultiplierOnceButNotBeforeItHasJumped) {
    StartBattle();
    // Two coins at a multiplier of 2 pay 4 in the end, and a coin paid twice would show as more.
    // One starts on the hero, so the empty wallet at 0.45 seconds shows that touch alone does not
    // pay yet.
    Pickup::CoinMultiplier = 2;
    const SceneObject& coin = Content::Load<SceneObject>("templates/props/coin");
    Instantiate(coin, TheHero().Position());
    Instantiate(coin, Vec3(9, 0, 9));
    RunSeconds(0.45f);
    EXPECT_EQ(Wallet::Instance->Balance(), 0);
    RunSeconds(3);
    EXPECT_EQ(Wallet::Instance->Balance(), 4);
    EXPECT_FALSE(FindObject("Coin"));
}

TEST_F(WorldTest, APropBreaksOnceAtItsLastHitOrAtTooHardAKnock) {
    StartBattle();
    const Ref<SceneObject> shot = Prop({5, 1, 5}, 2);
    Place({5, 1, 5}, "extends: templates/test/figures/shot");
    RunFrames(3);
    EXPECT_TRUE(shot);
    // One hit is left, yet three shots arrive together; still only two marks fall, so the surplus
    // hits do not break the prop again.
    for (int i = 0; i < 3; ++i)
        Place({5, 1, 5}, "extends: templates/test/figures/shot");
    RunFrames(3);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Count("Mark"), 2);

    Prop({-5, 1, 5}, 9).Require<RigidBody>().SetVelocity({5, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Count("Mark"), 4);
}

TEST_F(WorldTest, ACrateAppearsWithItsPlatformsClearingAndHoldsTheHeroUntilTheGiftBoxCloses) {
    StartBattleWithACrate();
    const auto opened = Record<GameEvents::ActivateGiftBox>();
    GameEvents::Publish(GameEvents::PlatformClear{Named("Goal").Require<Platform>()});
    EXPECT_FALSE(Named("Crate").IsActive());
    GameEvents::Publish(GameEvents::PlatformClear{Named("Arena").Require<Platform>()});

    Visit("Crate");
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->front().RewardTypes.size(), 3u);
    EXPECT_FALSE(Player::Instance->CanControlHero() || Named("Joystick").IsActive());

    GameEvents::Publish(GameEvents::CloseGiftBox{});
    Teleport(Vec3(0));
    Visit("Crate");
    EXPECT_EQ(opened->size(), 1u);
    EXPECT_TRUE(Player::Instance->CanControlHero() && TheHero().CanAttack() && Named("Joystick").IsActive());
}

TEST_F(WorldTest, ACrateWalkedPastClosesWithAnyGiftBoxAndThenStaysShut) {
    StartBattleWithACrate();
    const auto opened = Record<GameEvents::ActivateGiftBox>();
    GameEvents::Publish(GameEvents::PlatformClear{Named("Arena").Require<Platform>()});
    RunFrames();
    GameEvents::Publish(GameEvents::CloseGiftBox{});
    RunSeconds(1);
    Visit("Crate");
    EXPECT_TRUE(opened->empty());
    EXPECT_TRUE(Named("Crate").Require<CrateSpawner>().IsSpent());
}

TEST_F(WorldTest, AFallenHeroSetsOffNoCrateCoinOrVolumeUntilItIsRevivedWhereItLies) {
    StartBattleWithACrate();
    const auto opened = Record<GameEvents::ActivateGiftBox>();
    // The hero falls where the crate will appear, so crate, coin and volume all overlap him from
    // their start and he never walks into them. After the revival each has to act without a step
    // from him.
    Visit("Crate");
    TheHero().ReceiveDamage(TheHero().MaxHealth());
    GameEvents::Publish(GameEvents::PlatformClear{Named("Arena").Require<Platform>()});
    Instantiate(Content::Load<SceneObject>("templates/props/coin"), TheHero().Position());
    Place(TheHero().Position(), R"({layer: Zone, children: {Inside: {active: false}}, components: {BoxCollider:
        {trigger: true, size: 2}, OnTriggerEvents: {OnTriggerEnterEvent: {target: Inside, call: SetActive, with: true}}}})");
    RunSeconds(2);
    EXPECT_TRUE(opened->empty());
    EXPECT_EQ(Wallet::Instance->Balance(), 0);
    EXPECT_FALSE(Named("Inside").IsActiveSelf());

    GameEvents::Publish(GameEvents::RevivePlayer{});
    RunFrames(3);
    EXPECT_EQ(opened->size(), 1u);
    EXPECT_EQ(Wallet::Instance->Balance(), 1);
    EXPECT_TRUE(Named("Inside").IsActiveSelf());
}

TEST_F(WorldTest, AHeroThrownDyingIntoACrateDoesNotOpenIt) {
    StartBattleWithACrate();
    GameEvents::Publish(GameEvents::PlatformClear{Named("Arena").Require<Platform>()});
    const auto opened = Record<GameEvents::ActivateGiftBox>();
    // The trap spans z 4.6 to 6.6, so the hero at 6.5 stands inside it, north of its centre, and
    // is pushed towards the crate at 9. With 45 of his 50 gone, the 7 kills him as it throws him.
    Teleport({9, 0, 6.5f});
    TheHero().ReceiveDamage(45);
    Zone({9, 0, 5.6f}, "Trap: {damage: 7, knockback: 10}");
    RunSeconds(1);
    EXPECT_GT(TheHero().Position().z, 7.5f);
    EXPECT_FALSE(TheHero().IsAlive());
    EXPECT_TRUE(opened->empty());
}

TEST_F(WorldTest, NoShotEnemyHazardOrTrapActsOnTheHeroWhileTheGiftBoxShows) {
    StartBattleWithACrate();
    GameEvents::Publish(GameEvents::PlatformClear{Named("Arena").Require<Platform>()});
    RunFrames();
    Visit("Crate");
    const Vec3 spot = TheHero().Position();
    Zone(spot, "HazardArea: {active: true, damageHeroes: true, tickPeriodFrames: 10, damagePerTick: 5}");
    Zone(spot, "Trap: {damage: 7, knockback: 10}");
    AddEnemy(spot + Vec3(0.5f, 0, 0), "destroyOnContactWithHero: true, collisionBaseDamage: 3", "destroyTime: 5");
    Enemy& gunner = AddEnemy({-20, 0, -20});
    auto& shot = Place(spot + Vec3(0, 1, 3), "{extends: templates/test/figures/shot, layer: EnemyShot, components: "
                                             "{Projectile: {knockback: 10}}}")
                     .Require<Projectile>();
    shot.SetOwner(gunner);
    shot.SetIgnoreEnemies(true);
    shot.Init(spot + WorldUp);
    RunSeconds(1);
    EXPECT_EQ(TheHero().Health(), 50);
    EXPECT_LT(glm::distance(TheHero().Position(), spot), 0.1f);

    GameEvents::Publish(GameEvents::CloseGiftBox{});
    RunSeconds(0.5f);
    // The loss after closing proves that the threats were in reach, so the full health above is
    // owed to the gift box.
    EXPECT_LT(TheHero().Health(), 50);
}

TEST_F(WorldTest, ATimedSpawnerTakesItsTemplatesInTurnAndLocksAtItsCount) {
    auto& spawner =
        Zone(
            Vec3(0),
            R"(PersistentSpawner: {objects: [templates/test/figures/mark, templates/test/figures/shot], boxCollider: ., count: 3,
        spawnOrder: Sequential, minPeriod: 0.1, maxPeriod: 0.2})")
            .Require<PersistentSpawner>();
    // Three spawns at most 0.2 seconds apart fit well into 2 seconds. Taken in turn they are mark,
    // shot, mark.
    RunSeconds(2);
    EXPECT_EQ(Count("Mark"), 2);
    EXPECT_EQ(Count("Shot"), 1);
    EXPECT_TRUE(spawner.Locked());

    spawner.Restart();
    // No longer persistent, the restarted spawner adds a single object: 3 + 1 = 4.
    spawner.SetPersistent(false);
    RunSeconds(2);
    EXPECT_EQ(Count("Mark") + Count("Shot"), 4);
}

TEST_F(WorldTest, OneHazardAtATimeHurtsAnActorAndLetsGoWhenItIsLeftSwitchedOffOrDestroyed) {
    StartBattle();
    const std::string hazard = "HazardArea: {active: true, damageHeroes: true, tickPeriodFrames: 10, damagePerTick: ";
    // With ticks 10 frames apart, 25 frames hold two of them. Only one of the three overlapping
    // hazards acts, so the loss is 2 x 1, then 2 x 3 once the first is off, then 2 x 5 once the
    // second is gone.
    const auto damageOverTwoTicks = [this] {
        TheHero().ResetHealth();
        RunFrames(25);
        return 50 - TheHero().Health();
    };
    const Enemy& spared = AddEnemy({0.5f, 0, 0});
    SceneObject& first = Zone(Vec3(0), hazard + "1}");
    SceneObject& second = Zone(Vec3(0), hazard + "3}");
    Zone(Vec3(0), hazard + "5}");
    EXPECT_EQ(damageOverTwoTicks(), 2);
    first.Require<HazardArea>().SetActive(false);
    EXPECT_EQ(damageOverTwoTicks(), 6);
    Destroy(second);
    EXPECT_EQ(damageOverTwoTicks(), 10);
    Teleport({5, 0, 0});
    EXPECT_EQ(damageOverTwoTicks(), 0);
    // Only damageHeroes is switched on, so the enemy standing in all three zones loses nothing.
    EXPECT_EQ(spared.Health(), 30);
}

TEST_F(WorldTest, ATrapStrikesOneActorPushesItAwayAndRests) {
    StartBattle();
    const Enemy& first = AddEnemy({5.5f, 0, 5});
    const Enemy& second = AddEnemy({4.5f, 0, 5});
    Zone({5, 0, 5}, "Trap: {damage: 7, knockback: 10, timeToHit: 0.3}");
    RunSeconds(0.4f);
    // Both enemies stand 0.5 from the centre, but the strike of 7 falls on the first alone: 30 - 7
    // = 23.
    EXPECT_EQ(first.Health(), 23);
    EXPECT_GT(first.Position().x, 7);
    EXPECT_EQ(second.Health(), 30);
    Teleport({5, 0, 5});
    EXPECT_EQ(TheHero().Health(), 43);
}

TEST_F(WorldTest, AKillZoneTakesEnemiesAndPropsButNotTheHero) {
    StartBattle();
    const Ref<Enemy> enemy = AddEnemy({0.5f, 0, 0});
    const Ref<SceneObject> prop = Prop({-0.5f, 0, 0}, 9);
    Zone(Vec3(0), "KillZone: {}");
    RunFrames(4);
    EXPECT_FALSE(enemy || prop);
    // Marks would be the prop's loot; the zone removes it without breaking it.
    EXPECT_EQ(Count("Mark"), 0);
    EXPECT_TRUE(TheHero().IsAlive());
}

TEST_F(WorldTest, AVolumeCanTakeTheHeroOnARide) {
    StartBattle();
    SceneObject& lift = Zone({5, 0, 0}, R"(OnTriggerEvents: {OnTriggerEnterEvent:
        [{call: TogglePlayerControl, with: false}, {call: ParentPlayerToSceneObject, with: .}]})");
    // An enemy appears in the volume first, to show that it does not set off the hero's events.
    AddEnemy({5, 0, 0}).DestroyActor(true);
    EXPECT_TRUE(Player::Instance->CanControlHero());
    Teleport({5, 0, 0});
    // No frame runs after this, so the hero is at 4 only because he is now a child of the lift.
    lift.GetTransform().SetPosition({5, 4, 0});
    EXPECT_FALSE(Player::Instance->CanControlHero() || Named("Joystick").IsActive());
    EXPECT_EQ(TheHero().Position().y, 4);
}

} // namespace
