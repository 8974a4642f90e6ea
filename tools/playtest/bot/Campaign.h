#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Random.h"
#include "playtest/bot/Fighter.h"
#include "playtest/bot/Mishaps.h"
#include "playtest/bot/Shopper.h"

#include <filesystem>
#include <set>
#include <stdexcept>

class BattleLabController;

/// A stand-in for a person, who plays the shipped game from whatever the save holds. It reads the scene to decide
/// where to touch, changes nothing directly, and throws when it is stuck.
class Campaign {
public:
    enum class Goal { Onboarding, Battles, Win, Complete };

    struct Options {
        Goal goal = Goal::Complete;
        int battles = 0; ///< For the goal Battles; for Win, the most that it tries.
        bool acceptsOffers = false;
        bool adsFail = false;
        /// With the crate, it also taps REVIVE as a person who reads the offer first, and watches for mishaps.
        Fighter::Aim aim = Fighter::Aim::Enemies;
        std::filesystem::path shotsDir; ///< Empty for no screenshots.
    };

    struct Score {
        int battles = 0;
        int wins = 0;
    };

    /// The game went on too long in one scene, or in all: what is on the screen is in the message.
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Campaign(Session& session, Options options);

    /// Ends in the lab. Each battle is told on standard output. Throws Stuck when it cannot get on.
    void Play();
    /// Does the next thing, without regard to the goal.
    void Step();

    Score Total() const;
    /// By the index of the headquarters.
    const std::map<int, Score>& Scores() const { return scores; }
    /// What the crate's aim saw.
    const Mishaps::Counts& MishapsSeen() const { return mishaps.Seen(); }
    /// The name of the stage that it last fought on.
    const std::string& LastStage() const { return lastStage; }

private:
    /// The battle of the present scene.
    struct Battle {
        int headquarters = 0;
        std::int64_t winsBefore = 0;
        float startTime = 0;
        float endTime = 0;
        float lowestHealth = 1; ///< A fraction.
        float nextShotTime = 0;
        std::string title;
    };

    bool IsDone() const;
    void Act();
    void NoticeSceneChange();
    void Fight(const Player& player);
    /// True while it reads the revive offer, or waits for the ad that its tap asked for.
    bool ReadReviveOffer();
    void Fuse();

    Session& session;
    Options options;
    Hand hand;
    Shopper shopper;
    Fighter fighter;
    Mishaps mishaps;
    engine::Generator whim;             ///< Its own, so that its choices take nothing from the game's chance.
    std::optional<float> reviveTapTime; ///< Game time, once the offer has been seen.
    bool reviveTapped = false;
    std::map<int, Score> scores;
    std::optional<Battle> battle;
    std::string lastStage;
    engine::Ref<BattleLabController> scene; ///< Gone when the scene has reloaded.
    float sceneStartTime = 0;
};
