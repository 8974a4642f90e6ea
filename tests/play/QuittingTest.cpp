#include "engine/content/Content.h"
#include "play/PlayTest.h"
#include "playtest/Script.h"

using namespace engine;

namespace {

class Quitting : public PlayTest {
protected:
    /// Plays the onboarding and gives each save that quitting would have left. Those that differ in coins alone count
    /// as one, the poorest.
    std::vector<Save> SavesOfTheOnboarding() {
        const auto withoutCoins = [](Save save) {
            save.erase("Currency");
            return save;
        };
        std::vector<Save> saves;
        Launch();
        session->GetEngine().At(Phase::Layout, [&] {
            if (saves.empty() || withoutCoins(saves.back()) != withoutCoins(Settings::All()))
                saves.push_back(Settings::All());
        });
        Play({.goal = Campaign::Goal::Onboarding});
        session.reset();
        return saves;
    }
};

TEST_F(Quitting, TheOnboardingCanBeFinishedFromAnyOfItsMoments) {
    std::set<int> steps;
    for (const Save& save : SavesOfTheOnboarding()) {
        SCOPED_TRACE(testing::PrintToString(save));
        Launch(save);
        steps.insert(Settings::GetInt("ObStep"));
        Play({.goal = Campaign::Goal::Onboarding});
        EXPECT_TRUE(Settings::GetFlag("UpgradeOb"));
    }
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 4, 5));
}

// With a save folder the test store remembers its sales too, and reports them again at the next start.
TEST_F(Quitting, WhatTheStoreSoldIsOnDiskAndIsNotDeliveredAgain) {
    Launch({}, {.saveDir = folder.Path()});
    Script::Run(Content::FindFolder() / "../tests/playtests/store.play", *session, folder.Path());
    session->RunSeconds(30);
    EXPECT_EQ(Settings::GetInt("Currency"), 610'200);
}

} // namespace
