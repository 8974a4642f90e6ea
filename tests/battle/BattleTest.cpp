/*
 * Lays down the YAML records that the battle tests share and takes a test from an empty scene into
 * a running fight. The constructor and Restart both end in WriteFixtures, so a test may overwrite
 * any record between that and OpenScene, which builds the scene from them. StartBattle opens the
 * scene if there is none, publishes the hero and the call to battle, and then taps the screen to
 * begin the walk. AddEnemy and Teleport act on the running scene and step frames themselves, while
 * Place leaves that to its caller.
 */
#include "battle/BattleTest.h"

#include "core/config/HeroData.h"

using namespace engine;

namespace {
// The entries extend one another by full path, so this text works only when stored under
// templates/test/figures. The hero and the enemy refer to the actor's children Model, Muzzle and
// Pushed by name, so a child renamed here must be renamed in their fields as well.
constexpr char Figures[] = R"(
entries:
  actor:
    components:
      RigidBody: {kinematic: true, useGravity: false}
      CharacterController: {center: [0, 1.05, 0]}
      BuffManager: {}
    children:
      Model: {}
      Muzzle: {position: [0, 1, 0.5]}
      Pushed: {layer: Pushed, components: {CapsuleCollider: {center: [0, 1.1, 0]}}}
  hero:
    extends: templates/test/figures/actor
    tag: Player
    layer: Player
    components:
      Animator:
        controller:
          parameters: {Attack: trigger, SwipeRight: trigger, Running: false}
          states: {Idle: {}, Special: {length: 0.2, events: {0.2: EndSpecialAttack}, then: Idle}}
          any: {Special: SwipeRight}
      Hero: {model: Model, physicsCollider: Pushed, projectileShootPositions: [Muzzle], rotationSpeed: 20}
      Player: {topCamPos: Top, shoulderCamPos: Shoulder}
    children:
      Hitbox: {tag: Player, layer: Default, components: {CapsuleCollider: {trigger: true, center: [0, 1, 0]}}}
      Top: {position: [0, 20, -15], rotation: [55, 0, 0], components: {PositionConstraint: {source: ..}}}
      Shoulder: {position: [0, 3, -8]}
  enemy:
    extends: templates/test/figures/actor
    layer: Enemy
    components:
      Animator:
        controller:
          parameters: {Attack: trigger, Far: trigger, SelfDestruct: trigger}
          states: {Idle: {}, EnemyHit: {length: 0.1, then: Idle}, Strike: {length: 0.2, hooks: [AttackTest], then: Idle}}
          any: {Strike: Attack}
      Enemy:
        {enemyData: test/enemies/target, enemyAnimator: ., model: Model, physicsCollider: Pushed, projectileShootPositions: [Muzzle],
         levelBuff: {buffId: 1, addMaxHealth: 5, addAttackDamage: 1, addAttackPeriod: 0, maxStacks: 9}}
    children:
      Hurtbox: {tag: Enemy, components: {CapsuleCollider: {trigger: true, center: [0, 1, 0]}}}
  boss: {extends: templates/test/figures/enemy, components: {Enemy: {typeOfEnemy: Boss}}}
  shot:
    name: Shot
    layer: EnemyShot
    components:
      RigidBody: {useGravity: false}
      SphereCollider: {trigger: true, radius: 0.2}
      Projectile: {speed: 10, killTime: 3, destroyOnEnemyContact: true, destroyOnMiscContact: false}
  mark: {name: Mark}
)";

// Targets that never attack unless a test gives them an attack: theirs is out of every arena's reach.
constexpr char Enemies[] = R"(
shared:
  type: EnemyData
  prefab: templates/test/figures/enemy
  hqType: Tower
  maxHealth: 30
  attackDamage: 4
  sightAngle: 181
  combatProfiles: [{minRange: 1000, maxRange: 1001}]
entries:
  target: {spawnCost: 2}
  free: {spawnCost: 0}
  boss: {enemyType: Boss, spawnCost: 1000, prefab: templates/test/figures/boss}
)";

// An arena's waypoints stand 3 before and 3 behind its own position: placed at z = 10, it has In
// at 7 and Out at 13. The floor is 1 thick and centred at -0.5, so its top is at height 0, and it
// reaches from -45 to 45 along z. The Lift raises Top by 2 within half a second.
constexpr char StageParts[] = R"(
entries:
  waypoint: {layer: Zone, components: {BoxCollider: {trigger: true, size: 2}, Waypoint: {}, NavigationIndicator: {}}}
  spawner: {components: {BoxCollider: {size: [4, 1, 2], enabled: false}, Spawner: {}}}
  arena:
    components: {Platform: {inWaypoint: In, outWaypoint: Out, entrance: Entrance, exit: Exit, chest: Chest}}
    children:
      In: {extends: templates/test/parts/waypoint, position: [0, 0, -3]}
      Out: {extends: templates/test/parts/waypoint, position: [0, 0, 3]}
      Entrance: {}
      Exit: {}
      Chest: {}
  stage:
    components: {Stage: {platforms: [Goal], playerSpawnPoint: ., endPlatformAnimator: Lift}}
    children:
      Floor: {layer: Ground, components: {BoxCollider: {size: [60, 1, 90], center: [0, -0.5, 0]}, WalkableFloor: {}}}
      Goal:
        position: [0, 0, 40]
        components: {Platform: {inWaypoint: Finish}}
        children:
          Finish: {extends: templates/test/parts/waypoint}
          Lift:
            components: {Animator: {controller: {states: {Down: {}, Ascend: {keys: {Top.y: {0.5: 2}}}}}}}
            children: {Top: {}}
)";
} // namespace

void BattleTest::WriteFixtures() {
    Write("templates/test/figures", Figures);
    Write("test/enemies", Enemies);
    Write("templates/test/parts", StageParts);
    Write("test/stage", "extends: templates/test/parts/stage");
    // The entry "free" is left out, so a test that wants it drawn writes a database of its own.
    Write("test/enemy_database", "{type: EnemyDatabase, enemies: [test/enemies/target, test/enemies/boss]}");
    Write(
        "test/hero",
        R"({type: HeroData, heroPrefab: templates/test/figures/hero, prefKey: Tester, displayName: Tester, reqBodyPart: catalogue/materials/eyes,
        reqElementType: catalogue/materials/fire, isRange: true, health: 50, attackDamage: 10, movementSpeed: 5,
        attackRangeRadius: 5, attackPeriod: 0.25, projectile: templates/test/figures/shot})");
    // Every wave has a budget of 10.
    Write("test/levels", R"({type: LevelConfig, fluctuationFactor: 1, battleLabLevels: [{stageList: [test/stage]}],
        invasionStages: [test/stage]})");
    // Tests start with the onboarding behind them. One that needs the onboarding clears the flag
    // after construction or Restart, since both set it again.
    Settings::SetFlag("ObDone");
}

// A test that loops over cases calls this first in each round and writes its own records
// afterwards, because the fixtures written here replace whatever it had put under the same paths.
void BattleTest::Restart(const std::filesystem::path& saveDir) {
    GameTest::Restart(saveDir);
    WriteFixtures();
}

// Both texts are pasted between brackets, so they are bare entries separated by commas, and a
// trailing comma does no harm. Extending the stage part keeps its Floor and Goal. A child that
// `platforms` does not name still stands in the stage but is not part of the walk, as with the
// Arena in HeroGateTest.
void BattleTest::WriteStage(const std::string& platforms, const std::string& children) {
    Write("test/stage", "{extends: templates/test/parts/stage, components: {Stage: {platforms: [" + platforms +
                            "]}}, children: {" + children + "}}");
}

// The members `levels` and `enemies` are pasted into the list of configs here, so a test that
// changes them must do so before this call. `hero` is read later, in StartBattle.
void BattleTest::OpenScene(bool randomLevel) {
    Spawn(R"(
        components:
          GameManager: {battleController: BattleLabController}
          ConfigLibrary:
            mainConfigs: [catalogue/material_database, catalogue/hero_database, catalogue/headquarters,
                          catalogue/buff_database, catalogue/folders, catalogue/store, )" +
          levels + ", " + enemies + R"(]
            testConfigs: [catalogue/levels_alt]
          Wallet: {}
        children:
          BattleMusic: {}
          VictoryMusic: {active: false}
          HeroHqController: {extends: scenes/game/headquarters}
          Battle:
            extends: scenes/game/battle
            children:
              Gestures: {components: {InputGestureEvents: {dragFrames: 5, dragDistance: 50}}}
              BattleLabController: {components: {BattleLabController: {randomLevel: )" +
          (randomLevel ? "true" : "false") + "}}}");
    RunFrames(2);
}

void BattleTest::StartBattle(bool invasion) {
    // A test may have opened the scene itself, for instance with a random level, and a second one
    // must not be spawned over it.
    if (!BattleLabController::Instance)
        OpenScene();
    // Player::Instance is used straight after these messages with no frame in between, so the
    // player has to exist by the time the publishing returns.
    GameEvents::Publish(GameEvents::HeroCreated{Content::Load<HeroData>(hero)});
    GameEvents::Publish(GameEvents::TransitionToBattleLab{invasion});
    Player::Instance->SetCanAutoAttack(false);
    RunSeconds(1);
    // Together with the check after the tap, this shows that the touch is what starts the walk,
    // and not the second that went by.
    EXPECT_FALSE(Battle().CurrentWaypoint());

    // The touch is not to count as an attack.
    TheHero().SetCanAttack(false);
    Tap({270, 300});
    RunFrames(2);
    TheHero().SetCanAttack(true);
    EXPECT_TRUE(Battle().CurrentWaypoint());
}

// The record is written inline and extends the target, so `data` changes this enemy alone:
// "maxHealth: 5" gives one with 5 health while the others keep 30. NavAgent is added here because
// the figure has none.
Enemy& BattleTest::AddEnemy(const Vec3& position, const std::string& data, const std::string& fields,
                            const std::string& children) {
    SceneObject& object = Place(position, "{extends: templates/test/figures/enemy, components: {NavAgent: {}, Enemy: "
                                          "{enemyData: {extends: test/enemies/target, " +
                                              data + "}, " + fields + "}}, children: {" + children + "}}");
    RunFrames();
    return object.Require<Enemy>();
}

// The copy keeps the rotation written at the root of the YAML, but a position written there gives
// way to the argument.
SceneObject& BattleTest::Place(const Vec3& position, const std::string& yaml) {
    const SceneObject& original = Template(yaml);
    return Instantiate(original, position, original.GetTransform().LocalRotation());
}

// The hero jumps without crossing what lies between, so a test can reach a late waypoint without
// touching earlier ones. The frames have passed on return, and callers check the effect of a
// trigger at once.
void BattleTest::Teleport(const Vec3& position) {
    TheHero().GetTransform().SetPosition(position);
    RunFrames(4);
}

// Children are not looked at, so an object that was spawned under a parent does not count.
long BattleTest::Count(const std::string& name) {
    return std::ranges::count_if(RootObjects(),
                                 [&](const SceneObject* root) { return root->IsActive() && root->Name() == name; });
}
