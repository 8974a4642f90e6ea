/*
 * Runs StartPlan::Choose over a table of findings about a save and its copy, and checks which one
 * to go on from, which is set aside and whether the copy may be replaced. The newest undamaged
 * file wins, and the save wins a tie. A copy that is unread or is a folder must not be replaced,
 * and where it is a folder and there is no undamaged save, the answer is Nowhere with nothing set
 * aside.
 */
#include "engine/storage/StartPlan.h"

#include <gmock/gmock.h>

using namespace engine;
using Kind = Finding::Kind;
using From = StartPlan::From;

namespace {

// The rows give a generation only to undamaged findings; the others keep 0.
Finding Found(Kind kind, std::int64_t generation = 0) {
    return {.kind = kind, .generation = generation};
}

TEST(StartPlan, GoesOnFromTheNewestUndamagedFileAndSetsAsideOnlyWhatIsDamaged) {
    const struct {
        const char* name;
        Finding save, copy;
        From from;
        // A row that leaves these out expects nothing to be set aside and a copy that may be
        // replaced, so only the exceptions are spelled out.
        bool setSaveAside = false, setCopyAside = false, mayReplaceCopy = true;
    } cases[] = {
        {"a first start", Found(Kind::Missing), Found(Kind::Missing), From::Fresh},
        {"a save alone", Found(Kind::Undamaged, 3), Found(Kind::Missing), From::Save},
        {"a save newer than its copy", Found(Kind::Undamaged, 3), Found(Kind::Undamaged, 2), From::Save},
        {"a tie", Found(Kind::Undamaged, 3), Found(Kind::Undamaged, 3), From::Save},
        {"a copy newer than the save", Found(Kind::Undamaged, 2), Found(Kind::Undamaged, 3), From::Copy},
        {"a damaged save", Found(Kind::Damaged), Found(Kind::Undamaged, 2), From::Copy, true},
        {"a save that is a folder", Found(Kind::NotAFile), Found(Kind::Undamaged, 2), From::Copy, true},
        {"a save gone", Found(Kind::Missing), Found(Kind::Undamaged, 2), From::Copy},
        {"a damaged copy beside a sound save", Found(Kind::Undamaged, 3), Found(Kind::Damaged), From::Save, false,
         true},
        {"a damaged copy alone", Found(Kind::Missing), Found(Kind::Damaged), From::Fresh, false, true},
        {"both damaged", Found(Kind::Damaged), Found(Kind::Damaged), From::Fresh, true, true},
        // How new the copy is cannot be told, so this run's save may be older.
        {"a copy unread beside a sound save", Found(Kind::Undamaged, 3), Found(Kind::Unread), From::Save, false, false,
         false},
        {"a copy that is a folder beside a sound save", Found(Kind::Undamaged, 3), Found(Kind::NotAFile), From::Save,
         false, false, false},
        {"a damaged save and a copy that is a folder", Found(Kind::Damaged), Found(Kind::NotAFile), From::Nowhere,
         false, false, false},
        {"no save and a copy that is a folder", Found(Kind::Missing), Found(Kind::NotAFile), From::Nowhere, false,
         false, false},
    };
    for (const auto& [name, save, copy, from, setSaveAside, setCopyAside, mayReplaceCopy] : cases) {
        // The row's name goes with any failed expectation below, and the loop still runs the
        // remaining rows.
        SCOPED_TRACE(name);
        const StartPlan plan = StartPlan::Choose(save, copy);
        EXPECT_EQ(plan.from, from);
        EXPECT_EQ(plan.setSaveAside, setSaveAside);
        EXPECT_EQ(plan.setCopyAside, setCopyAside);
        EXPECT_EQ(plan.mayReplaceCopy, mayReplaceCopy);
    }
}

} // namespace
