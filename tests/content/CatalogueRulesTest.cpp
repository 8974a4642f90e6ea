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
    CatalogueRules() { StartGame(); }

    template <class T>
    static T& Config() {
        return *ConfigLibrary::Instance->GetConfigByType<T>();
    }
    static std::vector<Headquarter*> AllHeadquarters() {
        return HeroHqController::InScene().GetObject().GetAllInChildren<Headquarter>(true);
    }
    static bool HasTrigger(const Component& actor, std::string_view tag) {
        return std::ranges::any_of(actor.GetObject().GetAllInChildren<Collider>(), [&](const Collider* collider) {
            return collider->IsTrigger() && collider->GetObject().HasTag(tag);
        });
    }
};

} // namespace

TEST_F(CatalogueRules, TheTutorialsPairsAreRegularTowerHeroes) {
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
        int levelsSoFar = 0;
        for (const UpgradeButton* button : buttons) {
            SCOPED_TRACE(button->Path());
            const HqUpgradeTypeCosts* track = prices.FindCosts(headquarter->HqType(), button->HqUpgradeType());
            ASSERT_TRUE(track && !track->Costs().empty());
            EXPECT_LE(button->AvailableAtUpgrade(), levelsSoFar) << "The tracks before it must be able to reveal it.";
            levelsSoFar += static_cast<int>(track->Costs().size());
            EXPECT_GE(std::ranges::count(pieces, button->HqUpgradeType(), &Upgradable::HqUpgradeType), 1);
        }
        EXPECT_GT(levelsSoFar, 0);
    }
}

TEST_F(CatalogueRules, SpawnCostsAndAttackWeightsAreAtLeastOne) {
    for (const Ref<EnemyData>& enemy : Config<EnemyDatabase>().Enemies()) {
        EXPECT_GE(enemy->SpawnCost(), 1) << enemy->Name();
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
    EXPECT_THAT(order, testing::ElementsAre(Tower, Volcano, None, None, None, Atlantis, AirCarrier, Lunar));
}

TEST_F(CatalogueRules, BuffsHaveIdentifiersOfTheirOwnAndTheStoreHasProducts) {
    EXPECT_TRUE(Config<BuffDatabase>().VerifyBuffsIntegrity());
    EXPECT_FALSE(Config<IAPConfig>().Products().empty());
}

/// Each rule that the game relies on, broken in one shipped file: loading refuses it at the place that breaks it,
/// before anything is played.
using BrokenCatalogues = EngineTest;

TEST_F(BrokenCatalogues, AreRefusedAtLoadWithTheFileLineAndAsset) {
    struct Case {
        const char* file;
        const char* written; ///< A pattern of the shipped text,
        const char* slip;    ///< and what takes its place.
        const char* asset;   ///< What loading it must refuse: an asset or a scene.
        int line;
        const char* problem;
        const char* placeFile = nullptr; ///< Where the refusal is made, when it is not in `file`.
    };
    const Case cases[] = {
        {"catalogue/hero_database.yaml", "heroes:\n(  - .*\n)+", "heroes: []\n", "catalogue/hero_database", 2,
         "'heroes' must list at least one"},
        {"catalogue/levels.yaml", "  tower:\n(    - .*\n)+", "  tower: []\n", "catalogue/levels", 10,
         "'stageList' must list at least one"},
        {"catalogue/levels.yaml", "maxRandomIndex: 5", "maxRandomIndex: 6", "catalogue/levels", 46,
         "the random draw from 1 to 6 must lie inside its 6 stages"},
        {"catalogue/headquarters.yaml", "costs: \\[90, 160, 230\\]", "costs: []", "catalogue/headquarters", 10,
         "'costs' must list at least one"},
        {"catalogue/headquarters.yaml", "      - \\{hqUpgradeType: Roof, costs: \\[90, 160, 230\\]\\}\n", "",
         "scenes/game", 7, "catalogue/headquarters has no prices for Tower, Roof",
         "templates/headquarters/variant.yaml"},
        {"catalogue/headquarters.yaml", "hqUpgradeType: Roof", "hqUpgradeType: Building", "catalogue/headquarters", 5,
         "Hero Tower lists the prices for Building twice"},
        {"catalogue/headquarters.yaml", "costs: \\[0, 80", "costs: [-5, 80", "catalogue/headquarters", 9,
         "'costs' must be 0 or more, not -5"},
        {"catalogue/traits/eyes.yaml", "health: 60", "health: 0", "catalogue/heroes/optico", 5,
         "'health' must be more than 0, not 0"},
        {"catalogue/traits/eyes.yaml", "runSpeed: 3.6", "runSpeed: -1", "catalogue/heroes/optico", 6,
         "'movementSpeed' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "period: 0.45", "period: 0", "catalogue/heroes/optico", 8,
         "'attackPeriod' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "damage: 7", "damage: 0", "catalogue/heroes/optico", 9,
         "'attackDamage' must be more than 0"},
        {"catalogue/traits/eyes.yaml", "reach: 10", "reach: 0", "catalogue/heroes/optico", 7,
         "'attackRangeRadius' must be more than 0"},
        {"catalogue/heroes.yaml", "introAnimController: \\$body", "introAnimController: ../../secret",
         "catalogue/heroes/optico", 19, "the path '../../secret' leaves the content folder"},
        {"catalogue/enemies.yaml", "maxHealth: 28", "maxHealth: 0", "catalogue/enemies/tower_gunner", 5,
         "'maxHealth' must be more than 0"},
        {"catalogue/store.yaml", "price: 2.99", "price: -1", "catalogue/store", 4, "'price' must be 0 or more"},
        {"scenes/game/battle.yaml", "cellSize: 24", "cellSize: 1e30", "scenes/game", 22,
         "'cellSize' must be from 20 to 24, not 1e30"},
        {"scenes/game/battle.yaml", "gridColumns: 5", "gridColumns: 2147483647", "scenes/game", 20,
         "'gridColumns' must be from 1 to 12, not 2147483647"},
        {"scenes/game/battle.yaml", "gridColumns: 5\n.*\n.*\n.*platformCount: 3",
         "gridColumns: 100000\n        gridRows: 100000\n        cellSize: 1e29\n        platformCount: 100000",
         "scenes/game", 20, "'gridColumns' must be from 1 to 12, not 100000"},
        {"scenes/game/battle.yaml", "gridRows: 6", "gridRows: 0", "scenes/game", 21,
         "'gridRows' must be from 1 to 16, not 0"},
        {"scenes/game/battle.yaml", "platformCount: 3", "platformCount: -1", "scenes/game", 23,
         "'platformCount' must be from 0 to 32, not -1"},
        {"scenes/game/store.yaml", "timeToGift: 4", "timeToGift: -4", "scenes/game", 10,
         "'timeToGift' must be from 1 to 23, not -4"},
        {"scenes/game/store.yaml", "freeCoinReward: \\$gift", "freeCoinReward: 2000000000", "scenes/game", 9,
         "'freeCoinReward' must be from 1 to 100000, not 2000000000"},
        // Left out, a field takes its default, which its range may rule out as well.
        {"scenes/game/battle.yaml", "cellSize: 24", "", "scenes/game", 13,
         "needs 'cellSize' from 20 to 24, since it is 5 unless written"},
        {"scenes/game/store.yaml", "timeToGift: 4", "", "scenes/game", 6,
         "needs 'timeToGift' from 1 to 23, since it is 0 unless written"},
        {"scenes/game/store.yaml", "freeCoinReward: \\$gift", "", "scenes/game", 6,
         "needs 'freeCoinReward' from 1 to 100000, since it is 0 unless written"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.slip);
        Restart();
        RegisterGameTypes();
        const std::string shipped = Content::ReadFile(test.file);
        const std::string broken =
            std::regex_replace(shipped, std::regex(test.written), test.slip, std::regex_constants::format_first_only);
        ASSERT_NE(broken, shipped);
        Content::Overlay(test.file, broken);
        EXPECT_THAT(
            [&] {
                if (std::string_view(test.asset).starts_with("scenes/"))
                    Content::Load<SceneObject>(test.asset);
                else
                    Content::Load<Asset>(test.asset);
            },
            ThrowsMessage<ContentError>(
                AllOf(HasSubstr(fmt::format("content/{}:{}:", test.placeFile ? test.placeFile : test.file, test.line)),
                      HasSubstr(test.problem), HasSubstr(test.asset))));
    }
}
