/*
 * Starts the game from saves that are spoiled, contradictory, cut short or still owed a reward,
 * and checks that it repairs them without losing sound progress. Launch hands over the keys or a
 * save folder, and PlayBattles(0) brings the game to where its repairs can be read from Settings
 * without a battle changing them. Playing on afterwards shows that the repaired state works.
 * SoundSave is the shared starting point that most tests damage in their own way.
 */
#include "core/config/HeroDatabase.h"
#include "core/progress/Core.h"
#include "core/progress/PrefsManager.h"
#include "engine/content/Content.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

#include <climits>
#include <fstream>

using namespace engine;
using namespace std::string_literals;
using testing::IsSupersetOf;
namespace fs = std::filesystem;

namespace {

// Doubled braces are how fmt writes a literal brace, so Card(3, 1) gives
// {"currentLevel":3,"progress":1}.
std::string Card(int level, int progress) {
    return fmt::format(R"({{"currentLevel":{},"progress":{}}})", level, progress);
}

// Between them, every kind of key that the game reads, as a player at the second headquarters has them.
const Save Onboarding = {{"ObDone", 1},       {"ObStep", 5},  {"UpgradeOb", 1},
                         {"HQOnboarding", 1}, {"StoreOb", 1}, {"FirstHeroPack", 1}};
// The Tower levels amount to a finished headquarters. The test that drops CurrentHq relies on
// this, so lowering them would break it.
const Save Upgrades = {{"TowerBuildingLevel", 5},   {"TowerRoofLevel", 3},   {"TowerCompoundLevel", 4},
                       {"VolcanoBuildingLevel", 1}, {"VolcanoRoofLevel", 0}, {"VolcanoCompoundLevel", 1}};
const Save Place = {{"CurrentHq", 1}, {"BattleLevel", 2}, {"CurrentLevel", 2}};
const Save Cards = {{"HeroCard_Optico", Card(3, 1)}, {"HeroCard_Cinderpaw", Card(2, 0)}};
const Save Materials = {{"Material_arms", 1}, {"Material_ice", 1}, {"Material_eyes", 1}, {"Material_armsShown", 1}};
const Save Counters = {
    {"Currency", 120}, {"TotalClearedLevels", 11}, {"CurrentInvasionLevel", 2}, {"FailedInvasions", 1}};
const Save Extras = {{"LastSave", "2030-01-01T11:59:00Z"},
                     {"NextFreeCoins", "2030-01-01T15:00:00Z"},
                     {"FirstSessionDate", "2029-12-30T10:00:00Z"},
                     {"LastNotification", 1},
                     {"MaterialShuffles", 2},
                     {"LevelCrates", 1},
                     {"NoAdsPurchased", 0},
                     {"MusicVolume", 1},
                     {"EffectsVolume", 1},
                     {"Rumble", 1}};
const Save* const Groups[] = {&Onboarding, &Upgrades, &Place, &Cards, &Materials, &Counters, &Extras};

// The groups must not share a key, because insert keeps the value that is already there and would
// drop the later one without notice.
Save SoundSave() {
    Save save;
    for (const Save* group : Groups)
        save.insert(group->begin(), group->end());
    return save;
}

struct Garbage {
    // This becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Settings::Value value;
};

class GarbageInTheSave : public PlayTest, public testing::WithParamInterface<Garbage> {
protected:
    /// Puts the garbage under the keys of these groups. The others must be as they were when the lab opens.
    void Try(std::initializer_list<const Save*> spoiled) {
        // The first copy receives the garbage and the second loses the same keys, which leaves it
        // holding just what must survive.
        Save save = SoundSave(), sound = save;
        for (const Save* group : spoiled) {
            for (const auto& [key, value] : *group) {
                save[key] = GetParam().value;
                sound.erase(key);
            }
        }
        Launch(save);
        PlayBattles(0);
        // This has to come before the battle, which changes counters such as Currency. A superset
        // is enough, since the game may add or repair the spoiled keys.
        EXPECT_THAT(Settings::All(), IsSupersetOf(sound));
        EXPECT_TRUE(GameSystem::Core::IsObDone());
        PlayBattles(1);
    }
};

// The groups are spoiled in turns so that each try still has sound keys to compare. Place goes
// along with Onboarding and again with Upgrades, so its values need not stay as they were when
// either of those is unreadable: a lost CurrentHq, for one, is worked out from the upgrades.
TEST_P(GarbageInTheSave, LeavesAPlayableGameAndWhatWasSound) {
    Try({&Cards, &Materials, &Counters, &Extras});
    Try({&Onboarding, &Place});
    Try({&Upgrades, &Place});
}

// Each value goes under every key of a spoiled group whatever type belongs there, so dates also
// land on counters and numbers on cards. The s suffix keeps the zero byte in the text, where a
// plain literal would end before it. The cards are well formed but hold the largest int, where
// adding one more would overflow.
INSTANTIATE_TEST_SUITE_P(Kinds, GarbageInTheSave,
                         testing::Values(Garbage{"Text", "\xff<size=9 {\0"s}, Garbage{"Fraction", 1e30f},
                                         Garbage{"Lowest", INT_MIN}, Garbage{"Highest", INT_MAX},
                                         Garbage{"FirstDate", "0000-01-01T00:00:00Z"},
                                         Garbage{"LastDate", "9999-12-31T23:59:59Z"},
                                         Garbage{"HugeCard", Card(INT_MAX, INT_MAX)},
                                         Garbage{"HeapOfCards", Card(1, INT_MAX)}),
                         [](const auto& info) { return info.param.name; });

using DamagedSave = PlayTest;

TEST_F(DamagedSave, OnboardingKeysThatDisagreeMoveToAStepThatCanBePlayed) {
    // The step is judged against the other keys. Step 2 with no card or coins goes back to 0, and
    // step 4 with a single card goes back to 2 but stays at 4 with two. A card at level 3, a
    // finished UpgradeOb or the unknown step 77 moves on to 5.
    const struct {
        Save save;
        int step;
    } cases[] = {
        {{{"ObStep", 2}}, 0},
        {{{"ObStep", 3}, {"HeroCard_Optico", Card(1, 1)}, {"Currency", 90}}, 2},
        {{{"ObStep", 4}, {"HeroCard_Optico", Card(1, 1)}, {"Currency", 90}}, 2}, // Quit before the first crate.
        {{{"ObStep", 4}, {"HeroCard_Optico", Card(1, 2)}, {"Currency", 90}}, 4}, // Sound.
        {{{"ObStep", 4}, {"HeroCard_Optico", Card(3, 9)}}, 5},
        {{{"ObStep", 1}, {"UpgradeOb", 1}}, 5},
        {{{"ObStep", 77}}, 5},
    };
    for (const auto& [save, step] : cases) {
        SCOPED_TRACE(testing::PrintToString(save));
        Launch(save);
        PlayBattles(0);
        EXPECT_EQ(Settings::GetInt("ObStep"), step);
        // Finishing the onboarding from the corrected step shows that the step can really be
        // played.
        Play({.goal = Campaign::Goal::Onboarding});
    }
}

TEST_F(DamagedSave, AFullHeadquartersIsLeftEvenIfTheMoveWasLost) {
    Save save = SoundSave();
    // All that is left to tell the place is the set of full Tower levels, from which the game must
    // come to 1 again.
    save.erase("CurrentHq");
    Launch(save);
    PlayBattles(0);
    EXPECT_EQ(Settings::GetInt("CurrentHq"), 1);
}

TEST_F(DamagedSave, ATruncatedFileGivesWayToTheLastGoodCopy) {
    Launch(SoundSave(), {.saveDir = folder.Path()});
    session->Restart();
    // The game has to end before the file is cut, or it could write to it again.
    session.reset();
    fs::resize_file(folder.Path() / "progress.db", fs::file_size(folder.Path() / "progress.db") / 2);

    // No keys are handed over here, so whatever Settings holds afterwards came from the folder.
    Launch({}, {.saveDir = folder.Path()});
    // The comparison is exact: the copy may neither lack a key nor bring an extra one.
    EXPECT_EQ(Settings::All(), SoundSave());
    PlayBattles(1);
}

TEST_F(DamagedSave, DamagedKitFilesCostNoProgress) {
    // In turn these are JSON cut off in mid-word, nesting deep enough to exhaust a recursive
    // parser, the same depth closed properly under an unknown key, a number beyond the range of a
    // double, and valid JSON with wrong types and absurd amounts.
    const std::string texts[] = {
        R"({"sales": [{"prod)",
        std::string(100'000, '['),
        R"({"given": true, "salesMade": 1, "lastId": 1, "x": )" + std::string(100'000, '[') +
            std::string(100'000, ']') + "}",
        R"({"given": true, "salesMade": 1, "lastId": 1e400})",
        R"({"salesMade": 1e99, "sales": [{"product": "gone", "transaction": "", "finished": false}],
            "lastId": -1e99, "notifications": [], "given": 7, "levelCrates": "yes", "altLevels": 1e99})",
    };
    for (const std::string& text : texts) {
        for (const char* file :
             {"test-store.json", "notifications.json", "consent.json", "remote-config.json", "events.jsonl"})
            std::ofstream(folder.Path() / file) << text;
        // The sound save is handed over again for each text, because the battle of the round
        // before has moved its counters.
        Launch(SoundSave(), {.saveDir = folder.Path()});
        PlayBattles(0);
        EXPECT_THAT(Settings::All(), IsSupersetOf(SoundSave()));
        PlayBattles(1);
    }
}

// A game killed between a win and its payment left it owed. It is paid at the next start, and only then.
TEST_F(DamagedSave, WhatAWinLeftOwedIsPaidOnceWhateverItsValue) {
    // Adds up the progress of the owned heroes. The sound save holds 1 for Optico and 0 for
    // Cinderpaw, so a total of 1 means that nothing was given and 2 that one card was.
    const auto cards = [] {
        int total = 0;
        for (const Ref<HeroData>& hero : Content::Load<HeroDatabase>("catalogue/hero_database").AllHeroes())
            if (GameSystem::PrefsManager::IsHeroOwned(*hero))
                total += GameSystem::PrefsManager::GetHeroCardData(*hero).progress;
        return total;
    };
    // The save holds 120 coins, so 460 owed makes 580. INT_MAX owed stops at INT_MAX instead of
    // wrapping round, while a negative amount, a text or an oversized fraction pays nothing. An
    // owed crate gives its one card even if its value names no hero or is a number.
    const struct {
        Save owed;
        int coins;
        int cards;
    } cases[] = {
        {{{"OwedCoins", 460}}, 580, 1},
        {{{"OwedCoins", INT_MAX}}, INT_MAX, 1},
        {{{"OwedCoins", INT_MIN}}, 120, 1},
        {{{"OwedCoins", "460"}}, 120, 1},
        {{{"OwedCrate", "Optico"}}, 120, 2},
        {{{"OwedCrate", "Nobody"}}, 120, 2},
        {{{"OwedCrate", 3}, {"OwedCoins", 1e30f}}, 120, 2},
    };
    for (const auto& [owed, coins, cardsAfter] : cases) {
        SCOPED_TRACE(testing::PrintToString(owed));
        Save save = SoundSave();
        save.insert(owed.begin(), owed.end());
        // The second start runs on what the first one left. Finding the same coins and cards again
        // shows that the debt was not paid twice.
        for (int start = 0; start < 2; ++start) {
            Launch(save);
            PlayBattles(0);
            EXPECT_EQ(Settings::GetInt("Currency"), coins);
            EXPECT_EQ(cards(), cardsAfter);
            EXPECT_FALSE(Settings::HasKey("OwedCoins") || Settings::HasKey("OwedCrate"));
            save = Settings::All();
        }
    }
}

} // namespace
