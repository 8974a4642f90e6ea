/*
 * Checks the lookups that the game's configuration databases offer: the registry by class,
 * materials and their mixers, heroes, buffs, enemies and the spawn budget of a level. The tests
 * change the saved progress or write small databases, then compare the lists or numbers that come
 * back. Material lists reflect the save only after a refresh, so each change of unlocks or
 * headquarters is followed by one before the lists are read.
 */
#include "core/config/BuffDatabase.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/EnemyDatabase.h"
#include "core/config/LevelConfig.h"
#include "core/progress/PrefsManager.h"
#include "engine/storage/Settings.h"
#include "support/CatalogueTest.h"

using namespace engine;
using namespace GameSystem;
using namespace testing;
using Catalogues = CatalogueTest;

TEST_F(Catalogues, TheRegistryGivesTheFirstAssetOfExactlyTheClassAskedFor) {
    const ConfigLibrary& registry = Spawn<ConfigLibrary>(R"(
        components:
          ConfigLibrary:
            mainConfigs: [test/hero_database]
            testConfigs: [test/materials/fire, test/materials/ice])");

    EXPECT_EQ(ConfigLibrary::Instance.Get(), &registry);
    EXPECT_EQ(registry.GetConfigByType<HeroDatabase>()->Path(), "test/hero_database");
    // Asking for a class that is not listed gives null and does not throw.
    EXPECT_FALSE(registry.GetConfigByType<MaterialDatabase>());
    // The main and the test configs are asked alike; the game asks for no materials by themselves.
    EXPECT_EQ(registry.GetTestConfigByType<ElementType>()->Name(), "fire");
    EXPECT_FALSE(registry.GetTestConfigByType<MaterialBase>());
    // An empty entry is refused while the template is read, before any lookup could meet it.
    EXPECT_THROW(Template("components: {ConfigLibrary: {mainConfigs: [null]}}"), ContentError);
}

TEST_F(Catalogues, AFreshSaveHasTheTwoStarterMaterials) {
    materials->RefreshAllowedComponents();

    EXPECT_THAT(Names(materials->AvailableParts()), ElementsAre("eyes"));
    EXPECT_THAT(Names(materials->AvailableElements()), ElementsAre("fire"));
    // One entry for each allowed hero, whether or not its other half is unlocked.
    EXPECT_THAT(Names(materials->AllowedBodyParts()), ElementsAre("eyes", "eyes", "eyes"));
    EXPECT_THAT(Names(materials->AllowedElements()), ElementsAre("fire", "fire"));
    EXPECT_THAT(Names(materials->GetAllowedBodyPartMixers(PartNamed("eyes"))), ElementsAre("fire"));
}

TEST_F(Catalogues, MixersFollowTheUnlocksAndTheHeadquarters) {
    // Unlocks are plain flags in the settings, keyed by the material's name.
    for (const char* key : {"arms", "tail", "star"})
        Settings::SetFlag(key);
    materials->RefreshAllowedComponents();
    EXPECT_THAT(Names(materials->GetAllowedElementMixers(ElementNamed("fire"))), ElementsAre("eyes", "arms"));
    EXPECT_THAT(Names(materials->GetAllowedBodyPartMixers(PartNamed("eyes"))), ElementsAre("fire", "star"));
    // The tail is unlocked, yet it has no mixers at this headquarters level. Raising the level
    // below, with the same unlocks, adds it to the mixers of fire.
    EXPECT_THAT(materials->GetAllowedBodyPartMixers(PartNamed("tail")), IsEmpty());

    PrefsManager::SetCurrentHQLevel(2);
    materials->RefreshAllowedComponents();
    EXPECT_THAT(Names(materials->GetAllowedElementMixers(ElementNamed("fire"))), ElementsAre("eyes", "arms", "tail"));
}

TEST_F(Catalogues, HeroesAreOwnedThroughTheirCardRecords) {
    EXPECT_THAT(Names(heroes->GetMissingSpecialHeroes()), ElementsAre("eyes_star"));
    // A hero counts as owned once a card record is stored. The records are written in another
    // order than the lists show, because the lists keep the database's order.
    for (const char* name : {"eyes_star", "arms_ice", "eyes_fire"})
        PrefsManager::SetHeroCardData(HeroNamed(name), {1, 1});

    EXPECT_THAT(Names(heroes->GetOwnedHeroes()), ElementsAre("eyes_fire", "arms_ice"));
    EXPECT_THAT(Names(heroes->GetOwnedSpecialHeroes()), ElementsAre("eyes_star"));
    EXPECT_THAT(heroes->GetMissingSpecialHeroes(), IsEmpty());
}

TEST_F(Catalogues, TheAuthorsSearchesFindMatchesAndRepeatedIdentifiers) {
    heroes->SearchHeroes();
    EXPECT_THAT(Names(heroes->Results()), ElementsAre("eyes_fire", "eyes_ice", "arms_ice", "eyes_star"));

    // Identifier 1 appears twice with different contents. The search must return both entries, and
    // the integrity check must fail on the identifier alone.
    Write("test/buffs", "{type: BuffDatabase, buffs: [{buffId: 1}, {buffId: 2}, {buffId: 1, maxStacks: 3}]}");
    BuffDatabase& buffs = Content::Load<BuffDatabase>("test/buffs");
    buffs.SearchId(1);
    EXPECT_THAT(buffs.Results(), SizeIs(2));
    EXPECT_FALSE(buffs.VerifyBuffsIntegrity());
}

TEST_F(Catalogues, EnemiesAreListedByHeadquartersAndKind) {
    Write("test/enemies", R"(
        type: EnemyDatabase
        enemies:
          - {hqType: Tower, spawnCost: 1, maxHealth: 10, combatProfiles: [{maxRange: 3}]}
          - {hqType: Volcano, enemyType: Boss, maxHealth: 10, combatProfiles: [{maxRange: 3}]}
          - {hqType: Tower, spawnCost: 3, maxHealth: 10, combatProfiles: [{maxRange: 3}]})");
    const EnemyDatabase& enemies = Content::Load<EnemyDatabase>("test/enemies");

    // Both the headquarters and the kind have to match. The two Tower entries name no kind and
    // count as Regular; the only Boss belongs to Volcano, so Tower has none.
    EXPECT_THAT(enemies.GetEnemyList(HeadQuarterType::Tower, EnemyType::Regular), SizeIs(2));
    EXPECT_THAT(enemies.GetEnemyList(HeadQuarterType::Tower, EnemyType::Boss), IsEmpty());
}

TEST_F(Catalogues, TheSpawnBudgetFluctuatesAroundACapThatGrowsWithTheDifficulty) {
    Write("test/levels", R"(
        shared: {type: LevelConfig, invasionStages: [templates/stages/invasion/raid]}
        entries:
          usual: {}
          steady: {fluctuationFactor: 1, baseEnemySpawnCostBalance: 5, capIncreasePerLocalHqLevel: 10})");
    // The set keeps each budget once, so this demands every whole number from 8 to 12 and nothing
    // outside. With five values and 300 draws, missing one by chance is practically impossible if
    // they are about equally likely.
    std::set<int> budgets;
    for (int draw = 0; draw < 300; ++draw)
        budgets.insert(Content::Load<LevelConfig>("test/levels/usual").SpawnCostBalanceAt(0));
    EXPECT_THAT(budgets, ElementsAre(8, 9, 10, 11, 12));

    // With a fluctuation factor of 1 a single draw must give the exact budget: 24 at difficulty 2
    // and 35 at 4, a growth of 11 over two steps.
    const LevelConfig& steady = Content::Load<LevelConfig>("test/levels/steady");
    EXPECT_EQ(steady.SpawnCostBalanceAt(2), 24);
    EXPECT_EQ(steady.SpawnCostBalanceAt(4), 35);
}
