/*
 * Plays the same game more than once and compares the session's state hashes, to show that a seed
 * and a starting save fix the outcome. One test changes the seed and the taking of shots, the
 * other repeats a scripted purchase.
 */
#include "play/PlayTest.h"
#include "playtest/Script.h"

#include <fstream>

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
    // Without files in the folder the equal hash would say nothing about drawing.
    EXPECT_FALSE(std::filesystem::is_empty(folder.Path()));
}

// A purchase's transaction id goes into the save, so it too must come from the seed.
TEST_F(Repeatability, ASeededRunWithAPurchasePlaysTheSameTwice) {
    const std::filesystem::path script = folder.Path() / "purchase.play";
    std::ofstream(script) << "set ObDone 1\nset ObStep 6\nset UpgradeOb 1\nset HQOnboarding 1\ntap ConsentAllow\n"
                             "tap StoreButton\ntap torvane_coins_10k/Buy\ntap TestStoreBuy\n"
                             "expect-saved Currency 10000\n";
    std::string hashes[2];
    for (std::string& hash : hashes) {
        // Each run has a folder of its own, as a purchase saved by the first would change the
        // second's start.
        const TemporaryFolder save;
        Launch({}, {.saveDir = save.Path(), .seed = 7});
        Script::Run(script, *session, {});
        hash = session->StateHash();
        // The session must end before its save folder, which goes at the end of this pass.
        session.reset();
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

} // namespace
