#include "play/PlayTest.h"

namespace {

class Repeatability : public PlayTest {
protected:
    std::string HashAfterABattle(std::uint64_t seed, const std::filesystem::path& shotsDir = {}) {
        Launch({{"ObDone", 1}, {"UpgradeOb", 1}, {"CurrentLevel", 1}, {"Currency", 200}},
               {.seed = seed, .size = glm::ivec2(270, 480)});
        Play({.goal = Campaign::Goal::Battles, .battles = 1, .acceptsOffers = true, .shotsDir = shotsDir});
        return session->StateHash();
    }
};

TEST_F(Repeatability, TheSeedAndTheSaveDecideTheGameAndDrawingDoesNot) {
    const std::string hash = HashAfterABattle(1);
    EXPECT_NE(HashAfterABattle(2), hash);
    EXPECT_EQ(HashAfterABattle(1), hash);
    EXPECT_EQ(HashAfterABattle(1, folder.Path()), hash);
    EXPECT_FALSE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
