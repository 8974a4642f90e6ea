/*
 * Checks that things lying in wait on the hero's spot leave it alone while it is fallen or behind
 * the gift box, and act as soon as that is over. Each thing is a Kind, a pair of functions that
 * put it there and tell whether it has acted, and the two parameterised tests run the same steps
 * over lists of them. SetUp fixes the spot and starts the recordings that some kinds judge by.
 * Every test checks both halves, since a thing placed out of reach would pass the first one by
 * itself.
 */
#include "battle/BattleTest.h"

#include "battle/level/Platform.h"
#include "battle/weapons/Projectile.h"
#include "lab/wallet/Wallet.h"

using namespace engine;

namespace {

// Declared ahead because Kind's functions take the test by reference, while the test class needs a
// complete Kind for its parameter.
class HeroGateTest;

/// Something put where the hero stands, and whether it has acted on the hero yet.
struct Kind {
    // Ends up in the test's name, so it may hold only letters, digits and underscores, and must be
    // unique within its list.
    std::string name;
    // Runs when the hero has already fallen or is sheltered, never before.
    std::function<void(HeroGateTest&)> put;
    // Must still be false right after `put`, or the first half of a test fails.
    std::function<bool(HeroGateTest&)> acted;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// object.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

/// The hero stands on the spot of a crate that waits for its platform, "Arena", to clear.
class HeroGateTest : public BattleTest, public testing::WithParamInterface<Kind> {
public:
    using BattleTest::AddEnemy;
    using BattleTest::Count;
    using BattleTest::Named;
    using BattleTest::Visit;

    // The spot is read only after the visit, once the hero has stood there for a few frames.
    // Recording starts last, so messages from the setup are not counted.
    void SetUp() override {
        WriteStage("Goal", "Arena: {extends: templates/test/parts/arena, position: [9, 0, 9], children: {Crate: "
                           "{extends: templates/props/crate}}}");
        StartBattle();
        Visit("Crate");
        spot = TheHero().Position();
        opened = Record<GameEvents::ActivateGiftBox>();
        ends = Record<GameEvents::GameEnd>();
    }

    // The text is pasted inside the braces of `components`. It may close them early and open
    // `children`, as TriggerVolume does, provided that it leaves one brace open for the end of
    // this string.
    SceneObject& Zone(const std::string& components) {
        return Place(spot, "{components: {BoxCollider: {trigger: true, size: 2}, " + components + "}}");
    }

    /// Waits on the hero's spot, from an enemy far away.
    void Shot() {
        // The gunner is what LastHit is compared with later. The shot waits at height 1, the
        // centre of the hero's hitbox, and at 0.01 a second it drifts only 0.03 in three seconds.
        gunner = AddEnemy({-20, 0, -20});
        auto& shot =
            Place(spot + WorldUp, "{extends: templates/test/figures/shot, components: {Projectile: {speed: 0.01, "
                                  "killTime: 60, knockback: 10}}}")
                .Require<Projectile>();
        shot.SetOwner(*gunner);
        shot.SetIgnoreEnemies(true);
        shot.Init();
    }

    // Where the kinds are put, and the point from which a push is measured.
    Vec3 spot;
    std::shared_ptr<std::vector<GameEvents::ActivateGiftBox>> opened;
    std::shared_ptr<std::vector<GameEvents::GameEnd>> ends;
    // Each is filled only by the kind that uses it and is empty for the others.
    Ref<Enemy> burster, gunner;
};

// The four kinds defined singly must stay above the arrays, which copy them as the globals are
// initialised from top to bottom. The Mark that the trap leaves on a hit is the proof that it
// acted.
const Kind Trap{
    "Trap",
    [](HeroGateTest& test) { test.Zone("Trap: {damage: 7, knockback: 10, hitVFX: templates/test/figures/mark}"); },
    [](HeroGateTest&) { return HeroGateTest::Count("Mark") > 0; }};
const Kind Hazard{"Hazard",
                  [](HeroGateTest& test) {
                      test.Zone(
                          "HazardArea: {active: true, damageHeroes: true, tickPeriodFrames: 10, damagePerTick: 5}");
                  },
                  [](HeroGateTest&) { return Player::Instance->ActorHero()->IsAffectedByHazard(); }};
const Kind BurstingEnemy{"BurstingEnemy",
                         [](HeroGateTest& test) {
                             // The burster is asked whether it lives after it has burst, so its
                             // object has to outlast its death for the rest of the test.
                             test.burster = test.AddEnemy(test.spot + Vec3(0.5f, 0, 0),
                                                          "destroyOnContactWithHero: true, collisionBaseDamage: 3",
                                                          "destroyTime: 5");
                         },
                         [](HeroGateTest& test) { return !test.burster->IsAlive(); }};
const Kind Shot{"Shot", [](HeroGateTest& test) { test.Shot(); },
                [](HeroGateTest& test) {
                    // The first half rules out a match between two empty references.
                    return Player::Instance->ActorHero()->LastHit() &&
                           Player::Instance->ActorHero()->LastHit() == test.gunner;
                }};

/// Each reacts to the hero.
const Kind Reacting[] = {
    {"Crate",
     [](HeroGateTest&) {
         // The Arena is not on the stage's walk, so the message that it has cleared is published
         // by hand.
         GameEvents::Publish(GameEvents::PlatformClear{HeroGateTest::Named("Arena").Require<Platform>()});
     },
     [](HeroGateTest& test) { return !test.opened->empty(); }},
    {"Coin", [](HeroGateTest& test) { Instantiate(Content::Load<SceneObject>("templates/props/coin"), test.spot); },
     [](HeroGateTest&) { return Wallet::Instance->Balance() > 0; }},
    {"TriggerVolume",
     [](HeroGateTest& test) {
         test.Zone("OnTriggerEvents: {OnTriggerEnterEvent: {target: Entered, call: SetActive, with: true}}}, children: "
                   "{Entered: {active: false}");
     },
     [](HeroGateTest&) { return HeroGateTest::Named("Entered").IsActiveSelf(); }},
    {"Waypoint", [](HeroGateTest& test) { test.Visit("Finish"); },
     [](HeroGateTest& test) { return std::ranges::any_of(*test.ends, &GameEvents::GameEnd::isWin); }},
    Trap,
    Hazard,
    BurstingEnemy,
    Shot,
};

/// Each harms or pushes the hero.
const Kind Harming[] = {Trap, Hazard, BurstingEnemy, Shot};

std::string NameOf(const testing::TestParamInfo<Kind>& info) {
    return info.param.name;
}

TEST_P(HeroGateTest, WhatAFallenHeroLiesInActsOnlyOnceItIsRevived) {
    TheHero().ReceiveDamage(TheHero().MaxHealth());
    ASSERT_TRUE(TheHero().HasFallen());
    GetParam().put(*this);
    RunSeconds(2);
    EXPECT_FALSE(GetParam().acted(*this)) << "too soon";

    GameEvents::Publish(GameEvents::RevivePlayer{});
    RunSeconds(1);
    EXPECT_TRUE(GetParam().acted(*this)) << "never";
}
INSTANTIATE_TEST_SUITE_P(Kinds, HeroGateTest, testing::ValuesIn(Reacting), NameOf);

class ShelteredHeroTest : public HeroGateTest {};

// Takes only the harming kinds. The message published first also lands in `opened`, so the Crate
// would seem to have acted at once.
TEST_P(ShelteredHeroTest, NothingHarmsOrPushesTheHeroBehindTheGiftBox) {
    GameEvents::Publish(GameEvents::ActivateGiftBox{});
    GetParam().put(*this);
    RunSeconds(1);
    EXPECT_FALSE(GetParam().acted(*this)) << "too soon";
    EXPECT_EQ(TheHero().Health(), TheHero().MaxHealth());
    EXPECT_LT(glm::distance(TheHero().Position(), spot), 0.1f);

    GameEvents::Publish(GameEvents::CloseGiftBox{});
    RunSeconds(0.5f);
    EXPECT_TRUE(GetParam().acted(*this)) << "never";
    EXPECT_LT(TheHero().Health(), TheHero().MaxHealth());
}
INSTANTIATE_TEST_SUITE_P(Kinds, ShelteredHeroTest, testing::ValuesIn(Harming), NameOf);

} // namespace
