/*
 * Checks how progress is stored and read back, then a few gameplay helpers of `Core`. The progress
 * tests write through `PrefsManager` and read the raw settings, or the other way round, which pins
 * the stored form as well as the result. One test goes beneath the settings to the SQLite file
 * itself, and has to leave the save before it opens the file and return to it afterwards.
 */
#include "core/progress/Core.h"
#include "core/progress/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Settings.h"
#include "support/CatalogueTest.h"

#include <sqlite3.h>

using namespace engine;
using namespace GameSystem;
using Progress = CatalogueTest;
using CoreHelpers = GameTest;
using SavedCards = GameTest;

// These literal keys and this JSON text are the format of existing saves. Renaming an enum value,
// a hero or a field so that the text changes would make stored progress unreachable, so change
// them along with a conversion of old saves.
TEST_F(Progress, KeysAndCardRecordsKeepTheFormThatSavesHold) {
    PrefsManager::SetHQUpgradeLevel(HeadQuarterType::Volcano, HQUpgradeType::Building, 2);
    PrefsManager::SetHeroCardData(HeroNamed("eyes_fire"), {3, 0});
    PrefsManager::SetMaterialShown(PartNamed("arms"));

    EXPECT_EQ(Settings::GetInt("VolcanoBuildingLevel"), 2);
    EXPECT_EQ(Settings::GetString("HeroCard_eyes_fire"), R"({"currentLevel":3,"progress":0})");
    EXPECT_EQ(Settings::GetInt("armsShown"), 1);
    EXPECT_EQ(PrefsManager::GetHeroCardData(HeroNamed("eyes_fire")), (HeroProgress{3, 0}));
}

TEST_F(Progress, ADamagedCardRecordKeepsTheHeroAndWhatIsSound) {
    const HeroData& hero = HeroNamed("eyes_fire");
    // Each field is repaired by itself. Text that is not a JSON object gives level 1 and progress
    // 0; a level of -4 becomes 1 while its progress of 2 is kept; a progress too large for 32 bits
    // becomes 0 while level 5 is kept. Ownership rests on the record being there, so even an empty
    // one counts.
    const std::pair<const char*, HeroProgress> cases[] = {
        {"", {1, 0}},
        {"{\"currentLevel\":", {1, 0}},
        {"[2,3]", {1, 0}},
        {R"({"currentLevel":-4,"progress":2})", {1, 2}},
        {R"({"currentLevel":5,"progress":99999999999})", {5, 0}},
    };
    for (const auto& [text, record] : cases) {
        Settings::SetString("HeroCard_eyes_fire", text);
        EXPECT_TRUE(PrefsManager::IsHeroOwned(hero));
        EXPECT_EQ(PrefsManager::GetHeroCardData(hero), record) << text;
    }
}

// In the save's own table, where a value may be of any type.
TEST_F(SavedCards, ARecordOfAnyTypeKeepsTheHero) {
    // Each first value is an SQL literal, so that the column really holds a null, a blob or a
    // number. Even a blob whose bytes are sound JSON counts as unreadable and gives a new hero's
    // record.
    const std::pair<const char*, HeroProgress> cases[] = {
        {"NULL", {1, 0}}, {"X'00FF'", {1, 0}}, {R"(CAST('{"currentLevel":3,"progress":2}' AS BLOB))", {1, 0}},
        {"7", {1, 0}},    {"2.5", {1, 0}},
    };
    const TemporaryFolder folder;
    for (const auto& [value, record] : cases) {
        // The first restart creates the save in the folder, with its `settings` table. The second
        // moves the game off that save, so that the connection below can write to it directly.
        Restart(folder.Path());
        Restart();
        sqlite3* save = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() / "progress.db").c_str(), &save), SQLITE_OK);
        // The folder is shared by all the cases, so the row of the case before is still there and
        // has to be replaced. The braces in the JSON do no harm, as they are in an argument and
        // not in the format string.
        const std::string sql = fmt::format("REPLACE INTO settings VALUES('HeroCard_Optico', {})", value);
        EXPECT_EQ(sqlite3_exec(save, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(save);
        sqlite3_close(save);

        Restart(folder.Path());
        const auto& hero = Content::Load<HeroData>("catalogue/heroes/optico");
        EXPECT_TRUE(PrefsManager::IsHeroOwned(hero)) << value;
        EXPECT_EQ(PrefsManager::GetHeroCardData(hero), record) << value;
        // Adding a card must build on the repaired record and write a readable one in place of the
        // damaged value.
        PrefsManager::AddHeroCard(hero);
        EXPECT_EQ(PrefsManager::GetHeroCardData(hero), record.WithOneMoreCard()) << value;
    }
    // Moves the game off the save before `folder` goes out of scope.
    Restart();
}

// The return values differ: the cleared levels give the new count, 1, while the two invasion
// counters give the count before the rise, 0. All three store 1.
TEST_F(Progress, CountersRiseByOneAndStopAtTheLargestInteger) {
    EXPECT_EQ(PrefsManager::IncreaseTotalClearedLevels(), 1);
    EXPECT_EQ(PrefsManager::IncreaseInvasionClears(), 0);
    EXPECT_EQ(PrefsManager::IncreaseFailedInvasionCount(), 0);
    for (const char* key : {"TotalClearedLevels", "CurrentInvasionLevel", "FailedInvasions"})
        EXPECT_EQ(Settings::GetInt(key), 1) << key;

    // One more than `INT_MAX` would overflow a signed integer, so the counters stay where they
    // are.
    PrefsManager::SetTotalClearedLevels(INT_MAX);
    EXPECT_EQ(PrefsManager::IncreaseTotalClearedLevels(), INT_MAX);
    PrefsManager::SetInvasionClears(INT_MAX);
    PrefsManager::IncreaseInvasionClears();
    EXPECT_EQ(PrefsManager::GetCurrentInvasionLevel(), INT_MAX);
}

TEST_F(Progress, TheReviewMomentIsTheOnboardingsStepOne) {
    // The review shows at step 1 while the onboarding is not yet done. The flag is not cleared
    // between the cases, so the one that sets it has to come last.
    for (const auto& [step, done, shown] : {std::tuple{0, false, false}, {1, true, false}, {1, false, true}}) {
        PrefsManager::SetObStep(step);
        Settings::SetFlag("ObDone", done);
        Core::ShowAppReview();
        EXPECT_EQ(Settings::GetFlag("ReviewShown"), shown);
    }
}

// Thousands are cut off, not rounded: 25999 gives 25k rather than 26k, and 1000 is still written
// in full. Parameter names are matched with their case.
TEST_F(CoreHelpers, ShortenNumbersAndFindParameters) {
    EXPECT_EQ(Core::Filter2PowNumberText(1000), "1000");
    EXPECT_EQ(Core::Filter2PowNumberText(25999), "25k");

    const auto& animator =
        Spawn<Animator>("components: {Animator: {controller: {parameters: {Run: false}, states: {Idle: {}}}}}");
    EXPECT_TRUE(Core::HasParameter(animator, "Run"));
    EXPECT_FALSE(Core::HasParameter(animator, "run"));
}

// The body starts kinematic and with drag, and either would keep a plain impulse from carrying it
// to the target. The helper has to deal with both, and the body is looked at after the same one
// second that it was given.
TEST_F(CoreHelpers, AThrownBodyLandsOnItsTarget) {
    auto& body = Spawn<RigidBody>("components: {SphereCollider: {}, RigidBody: {kinematic: true, drag: 3}}");
    const Vec3 target(4, 1, -2);
    Core::ImpulseToLandOn(body, target, 1);
    RunSeconds(1);
    EXPECT_LT(glm::distance(body.Position(), target), 0.4f);
}

// The box is 1 deep around z = 4.5, so its face is at z = 4. The ray reaches it at (3, 0, 4) after
// 5 of its 10 units; the z direction then turns round, and the other 5 units end at (6, 0, 0).
TEST_F(CoreHelpers, ARayBouncesOffAWallUntilItsLengthIsUsedUp) {
    Spawn("{position: [0, 0, 4.5], components: {BoxCollider: {size: [100, 100, 1]}}}");
    const std::vector<Vec3> points = Core::DrawReflectionPattern(Vec3(0), Vec3(3, 0, 4), 5, 10, LayerMask::All());

    ASSERT_EQ(points.size(), 3u);
    EXPECT_LT(glm::distance(points[1], Vec3(3, 0, 4)), 0.05f);
    EXPECT_LT(glm::distance(points[2], Vec3(6, 0, 0)), 0.2f);
}
