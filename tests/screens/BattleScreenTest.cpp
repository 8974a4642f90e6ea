/*
 * Drives the screen that follows a battle, from the end event to the return to the lab. The tests
 * publish kills and battle ends as game events, tap what is shown, let a fake ad answer in various
 * ways, and then read coins, cards, unlocked materials, counters and reported events. Much of it
 * is about order: a win is counted in the frame of its event while the screen opens later, so
 * kills, losses and restarts in between must neither lose a reward nor pay it twice. The fixture
 * starts with the onboarding finished, and tests of the onboarding put it back to a step.
 */
#include "battle/actors/Enemy.h"
#include "core/config/MaterialBase.h"
#include "core/config/MaterialDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "lab/fusion/HeroMaterial.h"
#include "screens/ScreensTest.h"
#include "screens/battle/BattleViewController.h"
#include "screens/shared/HeroPool.h"

#include <fmt/format.h>

#include <set>

using namespace engine;
using namespace GameSystem;

namespace {

class BattleScreenTest : public ScreensTest {
protected:
    BattleScreenTest() { FinishOnboarding(); }

    // The result is dereferenced unchecked, so a battle has to have been started before this is
    // called.
    static BattleViewController& Screen() { return *FindFirst<BattleViewController>(); }
    static int Cleared() { return Settings::GetInt("TotalClearedLevels"); }
    static bool IsUnlocked(const std::string& material) {
        return PrefsManager::IsMaterialUnlocked(Content::Load<MaterialBase>("catalogue/materials/" + material));
    }
    /// Every material of the catalogue that is unlocked.
    static std::set<const MaterialBase*> UnlockedMaterials() {
        // The sets hold addresses, so two of them can be compared only while the same loaded
        // catalogue objects are in use.
        const auto& database = Content::Load<MaterialDatabase>("catalogue/material_database");
        std::set<const MaterialBase*> unlocked;
        for (const Ref<BodyPartType>& part : database.BodyParts())
            if (PrefsManager::IsMaterialUnlocked(*part))
                unlocked.insert(part.Get());
        for (const Ref<ElementType>& element : database.Elements())
            if (PrefsManager::IsMaterialUnlocked(*element))
                unlocked.insert(element.Get());
        return unlocked;
    }
    // Undoes the finish made in the constructor: the flags are cleared as well as the step set.
    // The tests that need it during a battle call it after StartBattle, so that it is the win, not
    // the start, that meets the resumed step.
    static void ResumeOnboardingAt(int step) {
        for (const char* flag : {"ObDone", "UpgradeOb", "HQOnboarding"})
            Settings::SetFlag(flag, false);
        Settings::SetInt("ObStep", step);
    }

    /// At the first headquarters that is 70 coins.
    void WinWithSevenKills() {
        // No enemy is fought: the seven deaths are only published, and each is worth 10 coins
        // here. They have to come between the start and the win to count for this battle.
        StartBattle();
        for (int kill = 0; kill < 7; ++kill)
            GameEvents::Publish(GameEvents::EnemyDeath{Content::Load<Enemy>("templates/enemies/dummy")});
        EndBattle(true);
    }
    bool IsBackInLab() {
        return RunUntil([] { return IsShown("LabView"); }, 0.1f);
    }
    void CountRevivals() {
        // The subscription belongs to the running game, so a test that restarts has to call this
        // again after each start.
        GameEvents::Receive<GameEvents::RevivePlayer>().Subscribe(Process(), [this] { ++revivals; });
    }

    // Lives in the fixture and so outlasts a restart; a test that loops over cases sets it back to
    // 0 itself.
    int revivals = 0;
};

TEST_F(BattleScreenTest, TheOpeningClearsAndAHitFlashes) {
    StartBattle();
    EXPECT_FALSE(IsShown("Transition") || IsShown("MoveHint"));
    const auto& vignette = Named("HitVignette").Require<CanvasGroup>();
    GameEvents::Publish(GameEvents::HeroHit{});
    EXPECT_GT(vignette.Alpha(), 0.9f);
    // The flash is gone completely within these 21 frames, not merely fainter.
    RunFrames(21);
    EXPECT_EQ(vignette.Alpha(), 0);
}

TEST_F(BattleScreenTest, AnIgnoredReviveOfferIsADefeatThatCountsNothing) {
    StartBattle();
    EndBattle(false);
    // The two waits bracket the moment at which the decline button appears: it is still hidden
    // after 1.8 s and there after 2.2 s, while the countdown has been showing from the start.
    RunSeconds(1.8f);
    EXPECT_EQ(TextOf("ReviveOffer/Seconds"), "5");
    EXPECT_FALSE(IsShown("DeclineRevive"));
    RunSeconds(0.4f);
    EXPECT_TRUE(IsShown("DeclineRevive"));

    TapWhenShown("ContinueDefeat");
    EXPECT_TRUE(IsBackInLab());
    EXPECT_EQ(Cleared(), 0);
    EXPECT_EQ(Reported("Progression Fail Tower Level00"), 1);
}

TEST_F(BattleScreenTest, TheCountdownWaitsOutAClickedAdAndTheReviveIsOfferedOnce) {
    StartBattle();
    CountRevivals();
    EndBattle(false);
    TapOn("Revive");
    kit->ads.Display();
    kit->ads.Click();
    // Longer than the whole offer lasts, so a countdown that ran on behind the clicked ad would
    // have ended in a defeat before the reward came.
    RunSeconds(8);
    kit->ads.Reward();
    kit->ads.Hide();
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(IsShown("ReviveOffer") || IsShown("Defeat"));

    // The second loss of the same battle goes straight to the defeat, as the one revival has been
    // used.
    EndBattle(false);
    EXPECT_TRUE(IsShown("Defeat"));
}

TEST_F(BattleScreenTest, AnAdThatBreaksOffLetsTheCountdownGoOn) {
    StartBattle();
    EndBattle(false);
    TapOn("Revive");
    kit->ads.Display();
    // The ad had already been displayed when it fails, so the countdown must be released after a
    // display too, not only when no ad ever came up.
    kit->ads.FailToDisplay();
    EXPECT_TRUE(RunUntil([] { return IsShown("Defeat"); }));
}

TEST_F(BattleScreenTest, TheReviveOfferStandsStillFromTheTapUntilTheAdAnswers) {
    enum class Answer { Reward, Failure, EarlyClose, None };
    struct Case {
        const char* name;
        float tappedAfter; ///< Seconds of the offer.
        Answer answer;
        bool revived;
        const char* secondsLeft; ///< On the offer once the ad has answered, if it is still there.
    };
    // The expected digits fit an offer of six seconds whose rest is rounded up: a tap after 5.9 s
    // leaves 0.1 s and shows 1, one after 1.2 s leaves 4.8 s and shows 5. In the last case no
    // answer comes at all, and the offer must still end in a defeat.
    for (const Case& test : {Case{"rewarded in the last frames", 5.9f, Answer::Reward, true, nullptr},
                             Case{"failed in the last frames", 5.9f, Answer::Failure, false, "1"},
                             Case{"closed early", 1.2f, Answer::EarlyClose, false, "5"},
                             Case{"never answered", 1.2f, Answer::None, false, "5"}}) {
        Restart();
        FinishOnboarding();
        StartBattle();
        CountRevivals();
        EndBattle(false);
        // Stops 0.05 s short of the mark, so the late cases tap at 5.85 s, while the offer is
        // still up.
        RunSeconds(test.tappedAfter - 0.05f);
        TapOn("Revive");
        // This second is more than the late cases have left, so they would be defeated here if the
        // countdown did not stand still from the tap on.
        RunSeconds(1); // A slow ad network.
        if (test.answer == Answer::Failure)
            kit->ads.FailToDisplay();
        else if (test.answer != Answer::None)
            kit->ads.Display();
        if (test.answer == Answer::Reward)
            kit->ads.Reward();
        // A reward is followed by the closing of the ad, as when one is watched to its end;
        // closing without a reward is the early close.
        if (test.answer == Answer::Reward || test.answer == Answer::EarlyClose)
            kit->ads.Hide();
        RunFrames();

        EXPECT_EQ(revivals, test.revived ? 1 : 0) << test.name;
        EXPECT_EQ(IsShown("ReviveOffer"), !test.revived) << test.name;
        if (test.secondsLeft) {
            EXPECT_EQ(TextOf("ReviveOffer/Seconds"), test.secondsLeft) << test.name;
        }
        // The defeat must not be there at once, but has to follow when the countdown resumes. For
        // the revived case the wait runs out without it.
        EXPECT_FALSE(IsShown("Defeat")) << test.name;
        EXPECT_EQ(RunUntil([] { return IsShown("Defeat"); }), !test.revived) << test.name;
        // The next case expects its own count; without this the revival of the first would be seen
        // in the second.
        revivals = 0;
    }
}

TEST_F(BattleScreenTest, ALostInvasionIsRecordedOnceWhateverFollows) {
    StartBattle(true);
    CountRevivals();
    EndBattle(false);
    TapOn("Revive");
    // The offer is declined while its ad is still on the way. The ad is then watched to the end,
    // and its late reward must not revive a hero whose battle has been given up.
    TapWhenShown("DeclineRevive");
    kit->ads.Watch();
    // Neither another loss nor a win may change what has been recorded: no second failure, no
    // crate.
    EndBattle(false);
    EndBattle(true);
    RunSeconds(7);

    EXPECT_EQ(revivals, 0);
    EXPECT_FALSE(IsShown("Crates") || IsShown("ReviveOffer"));
    // A lost invasion moves the count of cleared levels on, unlike a lost battle, which leaves it
    // at 0.
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(Settings::GetInt("FailedInvasions"), 1);
    EXPECT_EQ(Reported("LevelFail 1 0 Level Level"), 1);
}

TEST_F(BattleScreenTest, AVictoryGrantsTheCardAndDecliningPaysTheBaseCoinsOnce) {
    WinWithSevenKills();
    EXPECT_EQ(TextOf("Victory/Status"), kit->strings.Get("NEW_HERO"));
    EXPECT_EQ(CardsCollected(), 1);
    EXPECT_EQ(Reported("Progression Complete Tower Level02 0"), 1);
    EXPECT_EQ(Reported("LevelComplete 1 0 Level Level Optico"), 1);

    TapWhenShown("MultiplyCoins");
    ASSERT_TRUE(RunUntil([] { return IsShown("DeclineCoins"); }));
    // The clicks are invoked on the button itself with no frame between them, so the second
    // arrives before the screen can hide the button. The ad watched afterwards must not pay on top
    // either: 70 is the seven kills' base alone.
    for (int tap = 0; tap < 2; ++tap)
        Named("DeclineCoins").Require<Button>().onClick.Invoke();
    kit->ads.Watch();
    EXPECT_TRUE(IsBackInLab());
    EXPECT_EQ(Coins(), 70);
}

TEST_F(BattleScreenTest, TheAdPaysWhatItsButtonShowedOnce) {
    WinWithSevenKills();
    TapWhenShown("MultiplyCoins");
    TapOn("MultiplyCoins");
    // Read before the ad is watched, since this is the sum the player has been promised and the
    // payment is compared with it.
    const int shown = std::stoi(TextOf("MultiplyCoins/Total/Label"));
    kit->ads.Watch();
    // A second call made directly, past the buttons; the coins must stay at the sum already paid.
    Screen().GiveCoinReward();
    EXPECT_GT(shown, 70);
    EXPECT_EQ(Coins(), shown);

    RunSeconds(3);
    EXPECT_FALSE(IsShown("DeclineCoins"));
    TapOn("ContinueVictory");
    EXPECT_TRUE(IsBackInLab());
}

TEST_F(BattleScreenTest, AnAdBeforeTheNeedleReportsPaysTheBaseCoins) {
    // Written before the battle starts, so that the victory is built with this bare needle. With
    // nothing reported by it there is no multiplier, and the ad pays the 70 coins as they are.
    Write("templates/screens/needle", "{rect: {}, components: {TimingMiniGame: {needle: .}}}");
    WinWithSevenKills();
    TapWhenShown("MultiplyCoins");
    kit->ads.Watch();
    EXPECT_EQ(Coins(), 70);
}

TEST_F(BattleScreenTest, TheOnboardingsVictoriesUnlockFixedMaterials) {
    // The two wins take the onboarding from step 0 to 2, each with a fixed pair of a body part and
    // an element: arms and ice, then wings and steel. Reaching step 2 is also what reports the
    // invasion as unlocked.
    ResumeOnboardingAt(0);
    WinWithSevenKills();
    EXPECT_TRUE(IsUnlocked("arms") && IsUnlocked("ice") && !IsUnlocked("wings"));
    EXPECT_TRUE(RunUntil([] { return IsShown("Victory/Materials"); }));
    WinWithSevenKills();
    EXPECT_TRUE(IsUnlocked("wings") && IsUnlocked("steel"));
    EXPECT_EQ(Settings::GetInt("ObStep"), 2);
    EXPECT_EQ(Reported("FeatureUnlocked invasion game_feature"), 1);
}

TEST_F(BattleScreenTest, LaterVictoriesUnlockTheHeadquartersPlainMaterialsUntilNoneIsLeft) {
    // Each win unlocks a locked body part and a locked element that a hero of the reached headquarters needs.
    StartGame();
    std::set<const MaterialBase*> expected = UnlockedMaterials();
    std::set<const MaterialBase*> parts, elements;
    // Collects what the wins should give from the heroes themselves. Materials with a special
    // prefab are left out, and so are those unlocked at the start; as these are sets, a material
    // that two heroes need counts once.
    for (const Ref<HeroData>& hero : HeroPool::Unlocked(HeroPool::Catalogue().AllHeroes()))
        for (const MaterialBase* material : {static_cast<const MaterialBase*>(hero->ReqBodyPart().Get()),
                                             static_cast<const MaterialBase*>(hero->ReqElementType().Get())})
            if (!material->Prefab()->IsSpecial() && !expected.contains(material))
                (dynamic_cast<const BodyPartType*>(material) ? parts : elements).insert(material);
    ASSERT_FALSE(parts.empty() && elements.empty());

    // A win takes one from each set while it lasts, so the larger set decides the number of wins.
    // With 2 parts and 3 elements, three wins would show the materials, and the fourth, which the
    // loop adds, must hide them.
    const std::size_t winsWithMaterials = std::max(parts.size(), elements.size());
    for (std::size_t win = 1; win <= winsWithMaterials + 1; ++win) {
        WinWithSevenKills();
        EXPECT_EQ(Named("Victory/Materials").IsActiveSelf(), win <= winsWithMaterials) << "win " << win;
    }
    expected.insert(parts.begin(), parts.end());
    expected.insert(elements.begin(), elements.end());
    EXPECT_EQ(UnlockedMaterials(), expected);
}

TEST_F(BattleScreenTest, AnInvasionGivesASpecialHeroAndOneMoreCardForAnAd) {
    StartBattle(true);
    EndBattle(true);
    TapWhenShown("OpenCrate");
    EXPECT_EQ(HeroPool::Catalogue().GetOwnedSpecialHeroes().size(), 1u);
    EXPECT_TRUE(IsUnlocked("star") && IsShown("Crates/Materials"));

    TapWhenShown("ContinueCrate");
    TapWhenShown("OpenExtraCrate");
    TapOn("OpenExtraCrate");
    kit->ads.Watch();
    // Stands for a crate reward that comes twice. The count stays at 2: one card from the crate
    // and one from the ad.
    Screen().GiveCrateReward(HeroNamed("optico"), false);
    EXPECT_EQ(CardsCollected(), 2);
    EXPECT_FALSE(IsShown("Crates/Materials"));

    TapWhenShown("ContinueCrate");
    EXPECT_TRUE(IsBackInLab());
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(Reported("Progression Complete Invasion InvasionLevel01 0"), 1);
}

TEST_F(BattleScreenTest, TheOnboardingsInvasionGivesOpticoAndASilentAdBlocksNothing) {
    StartBattle(true);
    ResumeOnboardingAt(2);
    // The card starts with progress 1, so the 2 expected below shows that the crate gave this very
    // hero and added one to it.
    Settings::SetString("HeroCard_Optico", R"({"currentLevel":1,"progress":1})");
    EndBattle(true);
    TapWhenShown("OpenCrate");
    EXPECT_EQ(PrefsManager::GetHeroCardData(HeroNamed("optico")).progress, 2);
    TapWhenShown("ContinueCrate");
    // The ad is asked for but never answers. Declining must still lead back to the lab, and is
    // reported as a declined opportunity.
    TapWhenShown("OpenExtraCrate");
    TapWhenShown("DeclineCrate");

    EXPECT_TRUE(IsBackInLab());
    // The onboarding's invasion leads from step 2 to 4, without a stop at 3.
    EXPECT_EQ(Settings::GetInt("ObStep"), 4);
    EXPECT_EQ(Reported("FeatureUnlocked card_collection game_feature"), 1);
    EXPECT_EQ(Reported("Design RVOpportunity:InvasionExtra:Declined"), 1);
}

/// How a won battle's screen is left: by the player, or by the game's being killed and started again.
enum class Ending { Declined, Multiplied, Opened, Killed };

// Shared by the tests of coins and of crates, which differ in the endings they are run with. Both
// follow an entry in the save that is written with the win and has to be gone once the reward is
// given.
class OwedRewardTest : public BattleScreenTest, public testing::WithParamInterface<Ending> {
protected:
    // An absent key gives nullopt, which differs from a stored 0: a paid debt must be removed, not
    // just emptied.
    static std::optional<Settings::Value> Owed(const char* key) {
        const auto found = Settings::All().find(key);
        return found == Settings::All().end() ? std::nullopt : std::optional(found->second);
    }
    /// What a kill leaves, started twice: each time the game scene starts on the save as it is.
    void StartTwiceIfKilled() {
        // Does nothing for the other endings. The first start pays what is owed, and the second
        // would show a payment made again.
        for (int start = 0; GetParam() == Ending::Killed && start < 2; ++start) {
            SceneLoader::Load("Game");
            RunSeconds(0.5f);
        }
    }
};
using OwedCoinsTest = OwedRewardTest;
using OwedCrateTest = OwedRewardTest;

TEST_P(OwedCoinsTest, AWinsBaseCoinsAreOwedFromTheFrameThatCountsItUntilTheyArePaidOnce) {
    StartBattle();
    for (int kill = 0; kill < 7; ++kill)
        GameEvents::Publish(GameEvents::EnemyDeath{Content::Load<Enemy>("templates/enemies/dummy")});
    GameEvents::Publish(GameEvents::GameEnd{true, HeroNamed("optico")});
    // No frame has run since the event, so the level and the debt must have been saved by the
    // event's own handlers. A kill between the two would otherwise lose the coins of a win already
    // counted.
    EXPECT_EQ(Settings::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(Owed("OwedCoins"), Settings::Value(70));
    // A kill that lands after the win still adds its 10 coins to the debt, which makes 80.
    GameEvents::Publish(GameEvents::EnemyDeath{Content::Load<Enemy>("templates/enemies/dummy")});
    EXPECT_EQ(Owed("OwedCoins"), Settings::Value(80));
    RunSeconds(1.05f);

    // Declining and being killed both pay the base of 80; only the multiplied ending replaces it
    // with the total on the button.
    int paid = 80;
    if (GetParam() == Ending::Declined) {
        TapWhenShown("DeclineCoins");
    } else if (GetParam() == Ending::Multiplied) {
        TapWhenShown("MultiplyCoins");
        paid = std::stoi(TextOf("MultiplyCoins/Total/Label"));
        kit->ads.Watch();
        TapWhenShown("ContinueVictory");
    }
    StartTwiceIfKilled();
    EXPECT_TRUE(IsBackInLab());
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Owed("OwedCoins"), std::nullopt);
}

TEST_P(OwedCrateTest, AnInvasionsCrateIsOwedFromTheFrameThatCountsItUntilItIsOpenedOnce) {
    StartBattle(true);
    GameEvents::Publish(GameEvents::GameEnd{true, HeroNamed("optico")});
    const std::optional<Settings::Value> owed = Owed("OwedCrate");
    ASSERT_TRUE(owed && std::holds_alternative<std::string>(*owed));
    RunSeconds(1.05f);

    if (GetParam() == Ending::Opened)
        TapWhenShown("OpenCrate");
    StartTwiceIfKilled();
    const HeroList special = HeroPool::Catalogue().GetOwnedSpecialHeroes();
    ASSERT_EQ(special.size(), 1u);
    // The hero is settled when the win is counted and its key is saved, so a crate opened after a
    // restart holds the same hero as one opened by hand.
    EXPECT_EQ(special.front()->PrefKey(), std::get<std::string>(*owed));
    EXPECT_EQ(CardsCollected(), 1);
    EXPECT_TRUE(IsUnlocked("star"));
    EXPECT_EQ(Owed("OwedCrate"), std::nullopt);
}

/// A won battle killed in the frame that counts it, before its screen opens, and what the save must then hold besides
/// the coins and the crate.
struct KilledWin {
    const char* name;
    bool invasion;
    int obStep; ///< Where the onboarding resumes; -1 when it is done.
    int obStepAfter;
    std::size_t materialsWon; ///< Of the headquarters' plain and special materials.

    friend void PrintTo(const KilledWin& win, std::ostream* out) { *out << win.name; }
};

class KilledWinTest : public BattleScreenTest, public testing::WithParamInterface<KilledWin> {};

TEST_P(KilledWinTest, AKillBeforeTheVictoryOpensKeepsTheCardMaterialsAndCountersOnce) {
    const KilledWin& win = GetParam();
    StartBattle(win.invasion);
    if (win.obStep >= 0)
        ResumeOnboardingAt(win.obStep);
    // A card short of its upgrade, which the onboarding's step after the invasion needs at the next start.
    Settings::SetString("HeroCard_Optico", R"({"currentLevel":1,"progress":1})");
    // Taken before the win, so that the difference below leaves out what was unlocked already.
    const std::size_t materials = UnlockedMaterials().size();
    GameEvents::Publish(GameEvents::GameEnd{true, HeroNamed("optico")});
    for (int start = 0; start < 2; ++start) {
        SceneLoader::Load("Game");
        RunSeconds(0.5f);
    }

    EXPECT_TRUE(IsBackInLab());
    // One is the card set up above and the other the win's; a card granted again by the second
    // start would make 3.
    EXPECT_EQ(CardsCollected(), 2);
    EXPECT_EQ(UnlockedMaterials().size() - materials, win.materialsWon);
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(Settings::GetInt("CurrentInvasionLevel"), win.invasion ? 1 : 0);
    EXPECT_EQ(Settings::GetInt("ObStep"), win.obStepAfter);
}

// A battle wins a body part and an element, hence 2. An invasion wins 1 once the onboarding is
// done, and none as the onboarding's own, which moves from step 2 to 4.
INSTANTIATE_TEST_SUITE_P(Wins, KilledWinTest,
                         testing::Values(KilledWin{"Battle", false, -1, 5, 2},
                                         KilledWin{"OnboardingsFirstBattle", false, 0, 1, 2},
                                         KilledWin{"OnboardingsInvasion", true, 2, 4, 0},
                                         KilledWin{"Invasion", true, -1, 5, 1}),
                         [](const testing::TestParamInfo<KilledWin>& info) { return std::string(info.param.name); });

/// A battle whose win is followed, within the screen's wait, by a loss: a hit that lands in the same moment.
struct WinThenLoss {
    const char* name;
    bool invasion;
    int obStep;        ///< Where the onboarding resumes; -1 when it is done.
    const char* panel; ///< What the screen shows for the win.

    friend void PrintTo(const WinThenLoss& end, std::ostream* out) { *out << end.name; }
};

class WinThenLossTest : public BattleScreenTest, public testing::WithParamInterface<WinThenLoss> {};

TEST_P(WinThenLossTest, ACountedWinStandsAgainstALossThatFollowsIt) {
    const WinThenLoss& end = GetParam();
    StartBattle(end.invasion);
    if (end.obStep >= 0)
        ResumeOnboardingAt(end.obStep);
    GameEvents::Publish(GameEvents::GameEnd{true, HeroNamed("optico")});
    // Half a second falls between the counted win and the opening of its screen, which is when a
    // loss could still take the win's place.
    RunSeconds(0.5f);
    EndBattle(false);
    // Longer than a revive offer lasts, so one opened by mistake would have turned into a defeat
    // by now.
    RunSeconds(8);

    EXPECT_TRUE(IsShown(end.panel));
    EXPECT_FALSE(IsShown("ReviveOffer") || IsShown("Defeat"));
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(Settings::GetInt("FailedInvasions"), 0);
    EXPECT_EQ(
        std::ranges::count_if(kit->events, [](const std::string& event) { return event.starts_with("LevelFail"); }), 0);
}

INSTANTIATE_TEST_SUITE_P(Wins, WinThenLossTest,
                         testing::Values(WinThenLoss{"Battle", false, -1, "Victory"},
                                         WinThenLoss{"OnboardingsFirstBattle", false, 0, "Victory"},
                                         WinThenLoss{"OnboardingsSecondBattle", false, 1, "Victory"},
                                         WinThenLoss{"OnboardingsInvasion", true, 2, "Crates"},
                                         WinThenLoss{"Invasion", true, -1, "Crates"}),
                         [](const testing::TestParamInfo<WinThenLoss>& info) { return std::string(info.param.name); });

TEST_F(BattleScreenTest, AWinCountedWhileTheReviveOfferShowsStandsHoweverTheOfferEnds) {
    struct Case {
        bool invasion, declined;
        int obStep; ///< Where the onboarding resumes; -1 when it is done.
        const char* panel;
    };
    for (const Case& test :
         {Case{false, false, -1, "Victory"}, Case{false, true, -1, "Victory"}, Case{false, false, 0, "Victory"},
          Case{true, false, -1, "Crates"}, Case{true, true, -1, "Crates"}, Case{true, true, 2, "Crates"}}) {
        // Every case needs a new game, as the count of cleared levels is expected to be exactly 1.
        Restart();
        FinishOnboarding();
        StartBattle(test.invasion);
        if (test.obStep >= 0)
            ResumeOnboardingAt(test.obStep);
        EndBattle(false);
        RunSeconds(5.4f); // Under a second of the offer is left, less than the screen waits after a win.
        GameEvents::Publish(GameEvents::GameEnd{true, HeroNamed("optico")});
        if (test.declined)
            TapOn("DeclineRevive");
        // Enough for both the rest of the offer, if it was not declined, and the wait before the
        // win's panel.
        RunSeconds(3);

        const std::string name =
            fmt::format("{}, {}, step {}", test.panel, test.declined ? "declined" : "ran out", test.obStep);
        EXPECT_TRUE(IsShown(test.panel)) << name;
        EXPECT_FALSE(IsShown("Defeat")) << name;
        EXPECT_EQ(Cleared(), 1) << name;
        EXPECT_EQ(Settings::GetInt("FailedInvasions"), 0) << name;
        EXPECT_EQ(
            std::ranges::count_if(kit->events, [](const std::string& event) { return event.starts_with("LevelFail"); }),
            0)
            << name;
    }
}

std::string EndingName(const testing::TestParamInfo<Ending>& info) {
    // Indexed by the enumerator's value, so the names have to keep the order of Ending: Killed is
    // 3 and takes the fourth.
    constexpr const char* names[] = {"Declined", "Multiplied", "Opened", "Killed"};
    return names[static_cast<int>(info.param)];
}
// Coins are never opened and a crate is neither declined nor multiplied, so each suite runs just
// with the endings that its test handles.
INSTANTIATE_TEST_SUITE_P(Endings, OwedCoinsTest, testing::Values(Ending::Declined, Ending::Multiplied, Ending::Killed),
                         EndingName);
INSTANTIATE_TEST_SUITE_P(Endings, OwedCrateTest, testing::Values(Ending::Opened, Ending::Killed), EndingName);

} // namespace
