/*
 * Holds the game's content files to the rules that the code counts on, from two sides. The first
 * group of tests starts the game and questions the loaded catalogues through the config registry:
 * heroes, materials, enemies, stage orders, prices and folders must agree with each other. The
 * last test works through a table of single slips: it changes one passage of a content file, lays
 * the changed text over the file and expects loading to throw a ContentError. Both read the real
 * content, so an edit to a YAML file can fail a test here with no change to the code.
 */
#include "app/setup/GameTypes.h"
#include "battle/Tags.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "core/config/BuffDatabase.h"
#include "core/config/CollectionFolderConfig.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/EnemyDatabase.h"
#include "core/config/HeadquartersConfig.h"
#include "core/config/HeroDatabase.h"
#include "core/config/IAPConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/MaterialDatabase.h"
#include "engine/physics/Collider.h"
#include "lab/fusion/HeroMaterial.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/headquarters/Upgradable.h"
#include "lab/headquarters/UpgradeButton.h"
#include "support/GameTest.h"

#include <regex>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// What the rules need of the shipped catalogues, as the game scene's registry lists them.
class CatalogueRules : public GameTest {
protected:
    // StartGame has to come before any test body, since Config and AllHeadquarters reach for the
    // registry and the scene's HeroHqController, which must exist by then.
    CatalogueRules() { StartGame(); }

    template <class T>
    static T& Config() {
        // The registry's answer is dereferenced at once, so T must be a config that it lists.
        // Callers get the loaded asset itself, not a copy.
        return *ConfigLibrary::Instance->GetConfigByType<T>();
    }
    static std::vector<Headquarter*> AllHeadquarters() {
        return HeroHqController::InScene().GetObject().GetAllInChildren<Headquarter>(true);
    }
    static bool HasTrigger(const Component& actor, std::string_view tag) {
        // Trigger and tag must meet in one collider: the tag is asked of the object that carries
        // it, not of the actor. A tagged collider that is solid does not pass, nor does a trigger
        // on an untagged object.
        return std::ranges::any_of(actor.GetObject().GetAllInChildren<Collider>(), [&](const Collider* collider) {
            return collider->IsTrigger() && collider->GetObject().HasTag(tag);
        });
    }
};

} // namespace

TEST_F(CatalogueRules, TheTutorialsPairsAreRegularTowerHeroes) {
    // One and the same hero must match part, element and Tower; two heroes that each match some of
    // it are not enough. The names are those of the material assets, so renaming a material there
    // means renaming it here.
    for (const auto& [part, element] : {std::pair{"eyes", "fire"}, {"arms", "fire"}, {"arms", "ice"}})
        EXPECT_TRUE(std::ranges::any_of(Config<HeroDatabase>().Heroes(),
                                        [&](const Ref<HeroData>& hero) {
                                            return hero->ReqBodyPart()->Name() == part &&
                                                   hero->ReqElementType()->Name() == element &&
                                                   hero->UnlockHqType() == HeadQuarterType::Tower;
                                        }))
            << part << " with " << element;
}

TEST_F(CatalogueRules, EveryMaterialOfAHeroIsListedAndHasALabObjectOfItsKind) {
    const MaterialDatabase& materials = Config<MaterialDatabase>();
    for (const Ref<HeroData>& hero : Config<HeroDatabase>().AllHeroes()) {
        SCOPED_TRACE(hero->Name());
        // Exactly 1 catches two slips at once: 0 means that a hero asks for a material that the
        // database does not list, 2 that the database lists it twice.
        EXPECT_EQ(std::ranges::count(materials.BodyParts(), hero->ReqBodyPart()), 1);
        EXPECT_EQ(std::ranges::count(materials.Elements(), hero->ReqElementType()), 1);
        EXPECT_TRUE(hero->ReqBodyPart()->Prefab()->Get<BodyPart>());
        EXPECT_TRUE(hero->ReqElementType()->Prefab()->Get<Element>());
    }
}

TEST_F(CatalogueRules, EachHeadquartersHasHeroesEnemiesAndABossOfItsOwn) {
    for (const Headquarter* headquarter : AllHeadquarters()) {
        const HeadQuarterType type = headquarter->HqType();
        SCOPED_TRACE(EnumName(type));
        // Counts heroes by the headquarters that unlocks them. Together with the enemy checks this
        // makes a new headquarters in the scene fail until it has three heroes, two regular
        // enemies and a boss.
        EXPECT_GE(std::ranges::count(Config<HeroDatabase>().Heroes(), type, &HeroData::UnlockHqType), 3);
        EXPECT_GE(Config<EnemyDatabase>().GetEnemyList(type, EnemyType::Regular).size(), 2u);
        EXPECT_GE(Config<EnemyDatabase>().GetEnemyList(type, EnemyType::Boss).size(), 1u);
    }
}

TEST_F(CatalogueRules, BothStageOrdersCoverEveryHeadquartersWithAValidRandomRange) {
    const ConfigLibrary& registry = *ConfigLibrary::Instance;
    for (const Ref<LevelConfig>& levels :
         {registry.GetConfigByType<LevelConfig>(), registry.GetTestConfigByType<LevelConfig>()}) {
        EXPECT_EQ(levels->BattleLabLevels().size(), AllHeadquarters().size());
        EXPECT_FALSE(levels->InvasionStages().empty());
        for (const HeadquarterLevelsSettings& entry : levels->BattleLabLevels()) {
            SCOPED_TRACE(levels->Name() + ", " + entry.Name());
            // The upper end is itself an index, so with five stages it may be 4 at most. The three
            // checks together rule out an empty list too, since no index is both at least 0 and
            // below 0.
            EXPECT_GE(entry.MINRandomIndex(), 0);
            EXPECT_LE(entry.MINRandomIndex(), entry.MAXRandomIndex());
            EXPECT_LT(entry.MAXRandomIndex(), std::ssize(entry.StageList()));
        }
    }
}

TEST_F(CatalogueRules, EveryUpgradeButtonHasPricesAndPiecesAndCanBeReached) {
    const HeadquartersConfig& prices = Config<HeadquartersConfig>();
    EXPECT_EQ(prices.FindCosts(HeadQuarterType::Tower, HQUpgradeType::Building)->Costs().at(0), 0);

    for (const Headquarter* headquarter : AllHeadquarters()) {
        const std::vector<Upgradable*> pieces = headquarter->GetObject().GetAllInChildren<Upgradable>(true);
        std::vector<UpgradeButton*> buttons = headquarter->GetObject().GetAllInChildren<UpgradeButton>(true);
        std::ranges::sort(buttons, {}, &UpgradeButton::AvailableAtUpgrade);
        // Counts the levels that the buttons before the current one can sell, one for each price.
        // This is why the buttons are sorted first by the level at which they appear.
        int levelsSoFar = 0;
        for (const UpgradeButton* button : buttons) {
            SCOPED_TRACE(button->Path());
            const HqUpgradeTypeCosts* track = prices.FindCosts(headquarter->HqType(), button->HqUpgradeType());
            // An ASSERT, because the lines below read the track and would otherwise go through a
            // null pointer.
            ASSERT_TRUE(track && !track->Costs().empty());
            // With tracks of 1 and 3 prices, the first button must be there from 0, the second may
            // wait for 1 and a third for 4. At 5 the third would never show, as the tracks before
            // it add up to only 1 + 3 = 4.
            EXPECT_LE(button->AvailableAtUpgrade(), levelsSoFar) << "The tracks before it must be able to reveal it.";
            levelsSoFar += static_cast<int>(track->Costs().size());
            EXPECT_GE(std::ranges::count(pieces, button->HqUpgradeType(), &Upgradable::HqUpgradeType), 1);
        }
        // For a headquarters without buttons the loop checks nothing; this line then fails, as the
        // total is still 0.
        EXPECT_GT(levelsSoFar, 0);
    }
}

TEST_F(CatalogueRules, SpawnCostsAndAttackWeightsAreAtLeastOne) {
    for (const Ref<EnemyData>& enemy : Config<EnemyDatabase>().Enemies()) {
        EXPECT_GE(enemy->SpawnCost(), 1) << enemy->Name();
        // An enemy without combat profiles passes here, as the loop has nothing to check. Loading
        // refuses it instead, which the lunar_spinner row of the table below shows.
        for (const EnemyData::CombatProfile& attack : enemy->CombatProfiles())
            EXPECT_GE(attack.Weight(), 1) << enemy->Name();
    }
}

TEST_F(CatalogueRules, EveryFighterHasTheTriggerThatShotsNotice) {
    for (const Ref<HeroData>& hero : Config<HeroDatabase>().AllHeroes())
        EXPECT_TRUE(HasTrigger(*hero->HeroPrefab(), Tags::Player)) << hero->Name();
    for (const Ref<EnemyData>& enemy : Config<EnemyDatabase>().Enemies())
        EXPECT_TRUE(HasTrigger(*enemy->Prefab(), Tags::Enemy)) << enemy->Name();
}

TEST_F(CatalogueRules, TheTeaserFoldersStandBetweenTheSecondAndThirdHeadquarters) {
    using enum HeadQuarterType;
    std::vector<HeadQuarterType> order;
    for (const auto& folder : Config<CollectionFolderConfig>().FolderSettings())
        order.push_back(folder.HqType());
    // ElementsAre compares length and order, so a folder added, dropped or moved fails here. The
    // three None entries are the teasers, which push Atlantis to sixth place.
    EXPECT_THAT(order, testing::ElementsAre(Tower, Volcano, None, None, None, Atlantis, AirCarrier, Lunar));
}

TEST_F(CatalogueRules, BuffsHaveIdentifiersOfTheirOwnAndTheStoreHasProducts) {
    EXPECT_TRUE(Config<BuffDatabase>().VerifyBuffsIntegrity());
    EXPECT_FALSE(Config<IAPConfig>().Products().empty());
}

/// Each rule that the game relies on, broken in one shipped file: loading refuses it at the place that breaks it,
/// before anything is played.
using BrokenCatalogues = EngineTest;

/// The number of the line on which `offset` lies in `text`, from 1.
int LineAt(const std::string& text, std::size_t offset) {
    // Only the breaks before the offset count, so a break belongs to the line that it ends. In a
    // text of two lines, "ab" and "cd", offset 2 is the break itself and gives 1, while offset 3
    // is the c and gives 2.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

TEST_F(BrokenCatalogues, AreRefusedAtLoadWithTheFileLineAndAsset) {
    // The patterns take any value that the content may hold, and the lines are found where they match, so that a
    // change to the content that keeps its rules keeps these cases.
    struct Place {
        // May be another file than the one changed: prices dropped from headquarters.yaml are
        // refused at the Headquarter of a template.
        const char* file;
        // The end of the match counts, so that a pattern can lead through several lines to the one
        // meant. "products:" followed by a break and spaces ends in the indentation of the next
        // line, which is therefore the line expected.
        const char* pattern; ///< Whose match ends on the line that the refusal names.
    };
    struct Case {
        const char* file;
        // A dot stops at the end of a line, so patterns over several lines spell out each break.
        // One that starts with a break begins its match at the end of the line above, and that
        // line is then the one expected, as for the dropped params with GUIDE_OPEN_BASE. Where the
        // refusal falls elsewhere, the row gives a place.
        const char* written; ///< A pattern of the shipped text, whose first match starts on the line refused,
        // Read as a replacement format: $1 puts back what the first group caught, and $$ writes
        // one dollar, so the platform_shapes row really writes $x. A digit right after $1 would be
        // taken into the group's number, so none may follow. An empty slip removes the whole
        // match.
        const char* slip;    ///< and what takes its place.
        // Need not be the changed file: the slips in the eyes trait are refused when the hero
        // Optico is loaded. The start of the path also picks the type to load, and the message has
        // to contain the path.
        const char* asset;   ///< What loading it must refuse: an asset or a scene.
        // A part of the message is enough. Texts that end in a path and a colon stop before the
        // number that follows, which would move with the content.
        const char* problem;
        // Needed above all when the slip takes away the very text at fault: a field left out has
        // no line of its own, so loading names another, such as the first field of its component.
        std::optional<Place> place = std::nullopt; ///< Where the refusal is made, when it is not at `written`.
    };
    // Each row starts from the shipped text, so none builds on another's change. In the row for
    // the random range, the first group keeps "minRandomIndex: 1, " and the slip writes 999 as the
    // upper end; the message must then speak of a draw from 1 to 999, which shows that it reports
    // the values in the file. Limits are tried from both sides, as with 2147483647 for gridColumns
    // and 0 for gridRows.
    const Case cases[] = {
        {"catalogue/hero_database.yaml", "heroes:\n(  - .*\n)+", "heroes: []\n", "catalogue/hero_database",
         "'heroes' must list at least one"},
        {"catalogue/levels.yaml", "  tower:\n(    - .*\n)+", "  tower: []\n", "catalogue/levels",
         "'stageList' must list at least one"},
        {"catalogue/levels.yaml", "invasionStages:\n(  - .*\n)+", "", "catalogue/levels",
         "LevelConfig needs 'invasionStages'", Place{"catalogue/levels.yaml", "type: "}},
        {"catalogue/levels.yaml", "(minRandomIndex: 1, )maxRandomIndex: \\d+", "$1maxRandomIndex: 999",
         "catalogue/levels", "the random draw from 1 to 999 must lie inside its"},
        {"catalogue/headquarters.yaml", "costs: \\[[^\\]]*\\]", "costs: []", "catalogue/headquarters",
         "'costs' must list at least one"},
        {"catalogue/headquarters.yaml", "      - \\{hqUpgradeType: Roof, [^}]*\\}\n", "", "scenes/game",
         "catalogue/headquarters has no prices for Tower, Roof",
         Place{"templates/headquarters/variant.yaml", "Headquarter: "}},
        {"catalogue/headquarters.yaml", "hqUpgradeType: Roof", "hqUpgradeType: Building", "catalogue/headquarters",
         "Hero Tower lists the prices for Building twice", Place{"catalogue/headquarters.yaml", "  - hqName: "}},
        {"catalogue/headquarters.yaml", "costs: \\[\\d+", "costs: [-5", "catalogue/headquarters",
         "'costs' must be 0 or more, not -5"},
        {"catalogue/traits/eyes.yaml", "  health: [\\d.]+", "  health: 0", "catalogue/heroes/optico",
         "'health' must be more than 0, not 0"},
        {"catalogue/traits/eyes.yaml", "  runSpeed: [\\d.]+", "  runSpeed: -1", "catalogue/heroes/optico",
         "'movementSpeed' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "  period: [\\d.]+", "  period: 0", "catalogue/heroes/optico",
         "'attackPeriod' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "  damage: [\\d.]+", "  damage: 0", "catalogue/heroes/optico",
         "'attackDamage' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "  reach: [\\d.]+", "  reach: 0", "catalogue/heroes/optico",
         "'attackRangeRadius' must be more than 0"},
        {"catalogue/heroes.yaml", "introAnimController: \\$body", "introAnimController: ../../secret",
         "catalogue/heroes/optico", "the path '../../secret' leaves the content folder"},
        // What makes the catalogues whole: keys that saves hold, heroes listed once, one hero to a pair, each
        // body part's intro, and params that reach something.
        {"catalogue/heroes.yaml", "name: Optico", "name: \"\"", "catalogue/hero_database",
         "'prefKey' must not be empty"},
        {"catalogue/heroes.yaml", "name: Frostblink", "name: Optico", "catalogue/hero_database",
         "catalogue/heroes/frostblink has the key 'Optico', as catalogue/heroes/optico at "
         "content/catalogue/heroes.yaml:"},
        {"catalogue/hero_database.yaml", "  - catalogue/heroes/frostblink", "  - catalogue/heroes/optico",
         "catalogue/hero_database", "'catalogue/heroes/optico' is listed twice"},
        {"catalogue/heroes.yaml", "(name: Frostblink, body: eyes, element: )ice", "$1fire", "catalogue/hero_database",
         "catalogue/heroes/frostblink has the pair 'catalogue/materials/eyes with catalogue/materials/fire'"},
        {"catalogue/buff_database.yaml", "  - catalogue/buffs/enemy_level", "  - catalogue/buffs/hero_level",
         "catalogue/buff_database", "'catalogue/buffs/hero_level' is listed twice"},
        {"catalogue/buff_database.yaml", "  - catalogue/buffs/speed_boost\n", "", "catalogue/buff_database",
         "catalogue/buffs/speed_boost is not listed in catalogue/buff_database",
         Place{"catalogue/buffs.yaml", "  speed_boost: "}},
        {"catalogue/material_database.yaml", "  - catalogue/materials/arms", "  - catalogue/materials/eyes",
         "catalogue/material_database", "'catalogue/materials/eyes' is listed twice"},
        {"catalogue/hero_database.yaml", "  - catalogue/heroes/fizzlelash\n", "", "catalogue/hero_database",
         "catalogue/heroes/fizzlelash is not listed in catalogue/hero_database",
         Place{"catalogue/heroes.yaml", "fizzlelash: "}},
        {"catalogue/material_database.yaml", "  - catalogue/materials/ice\n", "", "catalogue/material_database",
         "catalogue/materials/ice is not listed in catalogue/material_database",
         Place{"catalogue/materials.yaml", "  ice: "}},
        {"catalogue/enemy_database.yaml", "  - catalogue/enemies/atlantis_boss\n", "", "catalogue/enemy_database",
         "catalogue/enemies/atlantis_boss is not listed in catalogue/enemy_database",
         Place{"catalogue/enemies.yaml", "  atlantis_boss:\n +"}},
        {"catalogue/enemies.yaml", "(lunar_spinner: \\{extends: catalogue/enemy_kinds/)spinner", "$1base",
         "catalogue/enemy_database", "'combatProfiles' lists no attack, so this enemy would never attack"},
        {"catalogue/store.yaml", "productId: torvane_coins_100k", "productId: torvane_coins_10k", "catalogue/store",
         "the productId 'torvane_coins_10k' is also that of the product at content/catalogue/store.yaml:"},
        {"catalogue/store.yaml", "productId: torvane_coins_500k", "productId: torvane_coins_50k", "catalogue/store",
         "the game pays out for no product 'torvane_coins_50k'; is it 'torvane_coins_10k'?"},
        {"catalogue/store.yaml", "  - \\{productId: torvane_coins_500k.*\n", "", "catalogue/store",
         "the store has no row for 'torvane_coins_500k', which the game sells",
         Place{"catalogue/store.yaml", "products:\n +"}},
        {"catalogue/heroes.yaml", "(name: Optico, body: )eyes", "$1horns", "catalogue/heroes/optico",
         "there is no 'catalogue/traits/horns', which the param 'body' makes"},
        {"catalogue/heroes.yaml", "introAnimController: \\$body", "introAnimController: horns",
         "catalogue/heroes/optico", "there is no lab intro 'resources/IntroAnimations/horns'"},
        {"templates/heroes.yaml", "(tail_venom: \\{params: \\{body: )tail", "$1brain", "catalogue/heroes/fizzlelash",
         "there is no object 'Trail' below tail_venom", Place{"resources/IntroAnimations/tail.yaml", "  Trail.active"}},
        {"catalogue/platform_shapes.yaml", "params: \\{length: 10", "params: {$$x: 10",
         "templates/stages/tower/gardens", "'$x' cannot name a param"},
        {"scenes/game/lab_screen.yaml", "\\n *params: \\{key: GUIDE_OPEN_BASE, tile: HeadquartersButton\\}", "",
         "scenes/game", "no value is given for the param 'key'"},
        {"catalogue/heroes.yaml", "(name: Rivetgaze, .*)rarity: ", "$1rarty: ", "catalogue/heroes/rivetgaze",
         "the param 'rarty' is used by nothing; is it 'rarity'?"},
        {"catalogue/heroes.yaml", "(name: Zapwink, )body: ", "$1bdy: ", "catalogue/heroes/zapwink",
         "the param 'bdy' is used by nothing; is it 'body'?"},
        {"catalogue/heroes.yaml", "(name: Zapwink, )body: eyes, ", "$1", "catalogue/heroes/zapwink",
         "catalogue/heroes/zapwink gives no value for the param 'body'"},
        {"catalogue/folders.yaml", "(folderSettings:\n(?:  - .*\n){4}  - \\{[^}]*hqType: )None", "$1Atlantis",
         "catalogue/folders",
         "the fifth folder is a teaser, shown with empty cards, so its 'hqType' is None, not Atlantis",
         Place{"catalogue/folders.yaml", "folderSettings:\n(?:  - .*\n){4}  - "}},
        {"catalogue/levels.yaml", "(battleLabLevels:\n  - .*\n)",
         "$1  - {name: Volcano, stageList: $volcano, maxRandomIndex: 4}\n", "catalogue/levels",
         "stage list 3 is for Atlantis, not 'Volcano'",
         Place{"catalogue/levels.yaml", "battleLabLevels:\n(?:  - .*\n){2}  - "}},
        {"catalogue/folders.yaml", "hqType: AirCarrier", "hqType: Volcano", "catalogue/folders",
         "Volcano has a folder already, at content/catalogue/folders.yaml:"},
        {"catalogue/folders.yaml", "  - \\{title: Lunar, .*\n", "", "catalogue/folders",
         "no folder holds the heroes of Lunar", Place{"catalogue/folders.yaml", "folderSettings:\n +"}},
        {"templates/stages/tower/gardens.yaml", "(world: \\$world, )z: 24", "$1z: 72", "templates/stages/tower/gardens",
         "'Fountains' stands at x 0, z 48, and follows 'Ponds' at x 0, z 72",
         Place{"templates/stages/kit/stage.yaml", "  Stage: "}},
        {"templates/stages/kit/platforms.yaml", "Ascend: \\{keys", "Rise: {keys", "templates/stages/tower/gardens",
         "the animator of gardens/Goal/Lift has no state 'Ascend'",
         Place{"templates/stages/kit/stage.yaml", "  Stage: "}},
        {"templates/stages/kit/platforms.yaml", "tag: Finish", "tag: Respawn", "scenes/game",
         "has no object tagged Finish, which a generated stage needs",
         Place{"scenes/game/battle.yaml", "BattleLabGenerator:\n +"}},
        {"strings.txt", "FUSING = .*", "FUSING =", "scenes/game", "the key FUSING has no text"},
        {"catalogue/folders.yaml", "title: Volcano", "title: \"\"", "catalogue/folders", "'title' must not be empty"},
        {"catalogue/headquarters.yaml", "hqName: Volcano Lair", "hqName: \"\"", "catalogue/headquarters",
         "'hqName' must not be empty"},
        {"templates/headquarters/variants.yaml", "title: Volcano Lair", "title: \"\"", "scenes/game",
         "'displayName' must not be empty"},
        {"catalogue/store.yaml", "productName: No Ads", "productName: \"\"", "catalogue/store",
         "'productName' must not be empty"},
        {"scenes/game/settings.yaml", "address: \"[^\"]*\"", "address: \"\"", "scenes/game",
         "'address' must not be empty"},
        {"templates/enemies/gunner.yaml", "events: (\\{0.75: \\{call: ShootEnemyProjectiles)", "#: $1",
         "catalogue/enemies/tower_gunner",
         "no state of its animator calls ShootEnemyProjectiles or StartShootingHelper, so the shot of a combat "
         "profile of catalogue/enemies/tower_gunner never leaves",
         Place{"templates/enemies/gunner.yaml", "  Enemy: "}},
        // A line dropped that a default or another layer's value would stand in for.
        {"templates/shots/hero_shot.yaml", "\\n *destroyOnEnemyContact: .*", "", "templates/shots/heroes/arms_fire",
         "Projectile needs 'destroyOnEnemyContact'", Place{"templates/shots/hero_shot.yaml", "  Projectile:\\n +"}},
        {"templates/heroes/bodies.yaml", "(  wings:\n(?:    .*\n){2})    params: \\{muzzles: .*\n", "$1",
         "templates/heroes/wings_fire", "gives no value for the param 'muzzles'",
         Place{"templates/heroes.yaml", "  wings_fire: "}},
        {"templates/ui/scroll_list.yaml", "\\n *ContentSizeFitter: .*", "", "scenes/game",
         "has no engine.ContentSizeFitter", Place{"scenes/game/collection.yaml", "CardCollection: "}},
        {"templates/screens/guide.yaml", "OB_Intro:", "OB_Outro:", "scenes/game", "has no state 'OB_Intro'",
         Place{"scenes/game/headquarters.yaml", "HeroHQView:\\n +"}},
        {"scenes/game/settings.yaml", "\\n *musicBtn: .*", "", "scenes/game",
         "'musicToggle' and 'musicBtn' are given together, or neither",
         Place{"scenes/game/settings.yaml", "      SettingsView:\\n +"}},
        {"scenes/game.yaml", "  GiftBoxController: .*\\n", "", "scenes/game",
         "the game's scene holds 0 GiftBoxController, where it needs one",
         Place{"scenes/game.yaml", "      UiManager:\\n +"}},
        // Tables that a dropped line would leave short without a word.
        {"scenes/game.yaml", "          - catalogue/folders\n", "", "scenes/game",
         "game/ConfigLibrary lists no CollectionFolderConfig in its mainConfigs, which the game asks for",
         Place{"scenes/game.yaml", "      GameManager:\n +"}},
        {"scenes/game/hero_pack.yaml", "(position: \\[250, 90\\], )size: \\[320", "$1size: [-320", "scenes/game",
         "a size of -320 across cannot be drawn"},
        {"models/materials/ice.yaml", "ring: \\{count: \\d+", "ring: {count: -6", "models/materials/ice",
         "'count' must be from 0 to 1000, not -6"},
        {"catalogue/enemies.yaml", "(tower_gunner: \\{[^}\\n]*)maxHealth: [\\d.]+", "$1maxHealth: 0",
         "catalogue/enemies/tower_gunner", "'maxHealth' must be more than 0"},
        {"catalogue/store.yaml", "price: [\\d.]+", "price: -1", "catalogue/store", "'price' must be 0 or more"},
        {"catalogue/enemy_kinds.yaml", "\\n *maxHealth: 380, attackDamage: 10, .*", "",
         "catalogue/enemies/atlantis_boss", "EnemyData needs 'maxHealth'",
         Place{"catalogue/enemies.yaml", "  atlantis_boss:\\n +"}},
        {"scenes/game/battle.yaml", "cellSize: [\\d.]+", "cellSize: 1e30", "scenes/game",
         "'cellSize' must be from 20 to 24, not 1e30"},
        {"scenes/game/battle.yaml", "gridColumns: \\d+", "gridColumns: 2147483647", "scenes/game",
         "'gridColumns' must be from 1 to 12, not 2147483647"},
        {"scenes/game/battle.yaml", "gridColumns: \\d+\n.*\n.*\n.*platformCount: \\d+",
         "gridColumns: 100000\n        gridRows: 100000\n        cellSize: 1e29\n        platformCount: 100000",
         "scenes/game", "'gridColumns' must be from 1 to 12, not 100000"},
        {"scenes/game/battle.yaml", "gridRows: \\d+", "gridRows: 0", "scenes/game",
         "'gridRows' must be from 1 to 16, not 0"},
        {"scenes/game/battle.yaml", "platformCount: \\d+", "platformCount: -1", "scenes/game",
         "'platformCount' must be from 0 to 32, not -1"},
        {"scenes/game/store.yaml", "timeToGift: \\d+", "timeToGift: -4", "scenes/game",
         "'timeToGift' must be from 1 to 23, not -4"},
        {"scenes/game/store.yaml", "freeCoinReward: \\$gift", "freeCoinReward: 2000000000", "scenes/game",
         "'freeCoinReward' must be from 1 to 100000, not 2000000000"},
        // Left out, a field takes its default, which its range may rule out as well. The refusal names the
        // component's first field.
        {"scenes/game/battle.yaml", "\\n *cellSize: [^\\n]*", "", "scenes/game",
         "needs 'cellSize' from 20 to 24, since it is 5 unless written",
         Place{"scenes/game/battle.yaml", "BattleLabGenerator:\n +"}},
        {"scenes/game/store.yaml", "\\n *timeToGift: [^\\n]*", "", "scenes/game",
         "needs 'timeToGift' from 1 to 23, since it is 0 unless written",
         Place{"scenes/game/store.yaml", "StoreViewController:\n +"}},
        {"scenes/game/store.yaml", "\\n *freeCoinReward: [^\\n]*", "", "scenes/game",
         "needs 'freeCoinReward' from 1 to 100000, since it is 0 unless written",
         Place{"scenes/game/store.yaml", "StoreViewController:\n +"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", test.slip, test.file));
        // Every case begins with a restarted engine, so the types are registered again before
        // anything is loaded. The text read next is taken as the shipped one, so the restart has
        // to come before it.
        Restart();
        RegisterGameTypes();
        const std::string shipped = Content::ReadFile(test.file);
        std::smatch written;
        // A pattern that no longer matches would leave the text as it was, and loading it would
        // then be expected to throw for no reason. This stops at the real cause instead. As an
        // ASSERT in the test's own body it ends the test, so the rows after it are not tried.
        ASSERT_TRUE(std::regex_search(shipped, written, std::regex(test.written)))
            << "content/" << test.file << " holds nothing that matches " << test.written;
        // Only the first match is replaced, the same one that the search found, so the line worked
        // out from it is the line changed. Without the flag, the slip "costs: [-5" would alter
        // every list of prices that matches.
        const std::string broken =
            std::regex_replace(shipped, std::regex(test.written), test.slip, std::regex_constants::format_first_only);
        std::string placeFile = test.file;
        int line = LineAt(shipped, static_cast<std::size_t>(written.position()));
        if (test.place) {
            placeFile = test.place->file;
            // Read before the overlay, so a place in the changed file is found in its shipped
            // text. The line stays right only if the slip neither adds nor removes lines above the
            // place.
            const std::string text = Content::ReadFile(placeFile);
            std::smatch place;
            ASSERT_TRUE(std::regex_search(text, place, std::regex(test.place->pattern)))
                << "content/" << placeFile << " holds nothing that matches " << test.place->pattern;
            line = LineAt(text, static_cast<std::size_t>(place.position() + place.length() - 1));
        }
        // From here on the loader finds the broken text under the file's own path, also when the
        // asset reaches that file through others.
        Content::Overlay(test.file, broken);
        // One message must hold all three parts. The colon after the number matters: without it an
        // expected 12 would also match 120, and a wrong line could pass.
        EXPECT_THAT(
            [&] {
                // Scenes and templates are loaded as object trees and everything else as an Asset,
                // so a row for models/materials/ice takes the second way.
                if (std::string_view(test.asset).starts_with("scenes/") ||
                    std::string_view(test.asset).starts_with("templates/"))
                    Content::Load<SceneObject>(test.asset);
                else
                    Content::Load<Asset>(test.asset);
            },
            ThrowsMessage<ContentError>(AllOf(HasSubstr(fmt::format("content/{}:{}:", placeFile, line)),
                                              HasSubstr(test.problem), HasSubstr(test.asset))));
    }
}
