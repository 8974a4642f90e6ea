#pragma once

#include "engine/base/Failures.h"
#include "engine/storage/Settings.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Campaign.h"

#include <gmock/gmock.h>

using Save = std::map<std::string, engine::Settings::Value>;

/// The shipped game with its own kits, played by the bot. A callback that throws fails the test, and so does the
/// bot's getting stuck.
class PlayTest : public testing::Test {
protected:
    PlayTest() { engine::Failures::Clear(); }
    ~PlayTest() override { EXPECT_EQ(engine::Failures::Count(), 0) << "The last one: " << engine::Failures::Last(); }

    /// Ends the last run and launches another, with `save` laid over what its folder holds.
    void Launch(const Save& save = {}, const Session::Options& options = {}) {
        session.emplace(options);
        for (const auto& [key, value] : save)
            engine::Settings::Set(key, value);
    }
    void Play(const Campaign::Options& plan) { Campaign(*session, plan).Play(); }
    void PlayBattles(int count) { Play({.goal = Campaign::Goal::Battles, .battles = count}); }

    TemporaryFolder folder;
    std::optional<Session> session;
};
