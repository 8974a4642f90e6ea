#include "battle/level/Stage.h"
#include "core/config/LevelConfig.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "kits/RemoteConfigKit.h"
#include "kits/local/LocalRemoteConfig.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// One of the two orders of the stages, and how the remote experiment that chooses it sets up the hero.
struct Order {
    const char* name;
    const char* catalogue;
    int altLevels;
    int stopToShoot;
    std::size_t first, last; ///< The places that are played, from 0; past the end, each place of the list.

    friend void PrintTo(const Order& order, std::ostream* out) { *out << order.name; }
};

class StageOrder : public PlayTest, public testing::WithParamInterface<Order> {};

/// Tries at each stage, as a player who loses has further goes.
constexpr int Tries = 8;

// Each is won from a save that stands at its place with nothing cleared, so that the headquarters stays the first.
// The stages are those that the catalogue lists, wherever an author has put a new one.
TEST_P(StageOrder, TheBotWinsTheFirstHeadquartersStagesInTheirOrder) {
    const Order& order = GetParam();
    // Each launch is a new game, whose content is loaded anew, so the names are taken first.
    Launch();
    std::vector<std::string> names;
    for (const Ref<Stage>& stage : Content::Load<LevelConfig>(order.catalogue).BattleLabLevels().front().StageList())
        names.push_back(stage->ObjectName());
    ASSERT_FALSE(names.empty());
    for (std::size_t place = order.first; place <= std::min(order.last, names.size() - 1); ++place) {
        const std::string& name = names[place];
        SCOPED_TRACE(fmt::format("{} at {}", name, place));
        Launch({{"ObDone", 1}, {"ObStep", 6}, {"CurrentLevel", static_cast<int>(place)}});
        session->Prepare([&order] {
            auto& remote = dynamic_cast<kits::LocalRemoteConfig&>(kits::RemoteConfig());
            remote.Set("altLevels", order.altLevels);
            remote.Set("stopToShoot", order.stopToShoot);
        });
        Campaign bot(*session, {.goal = Campaign::Goal::Win, .battles = Tries});
        bot.Play();
        EXPECT_EQ(bot.LastStage(), name);
        EXPECT_GT(bot.Total().wins, 0) << "the bot lost all " << bot.Total().battles << " battles";
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, StageOrder,
                         testing::Values(Order{"First", "catalogue/levels", 0, 0, 0, SIZE_MAX},
                                         Order{"RemoteExperiment", "catalogue/levels_alt", 1, 1, 1, 2}),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

} // namespace
