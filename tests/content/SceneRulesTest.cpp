/*
 * Plays the shipped game through its own screens and checks rules that span several parts of it:
 * rewards against prices, popups against the buttons beneath them, captions against the strings
 * file. Tests that depend on saved progress write the settings first and start the game or battle
 * afterwards. SweepStage wins a battle without fighting, and KeysInCode reads the source files as
 * text.
 */
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Waypoint.h"
#include "core/config/LoadingScreenConfig.h"
#include "core/localization/LocalizedText.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "lab/cards/CardInventoryController.h"
#include "library/components/SwingingNeedle.h"
#include "screens/ScreensTest.h"
#include "screens/menu/UiManager.h"
#include "support/Authored.h"

#include <fstream>
#include <regex>

using namespace engine;

namespace {

/// What the rules need of the shipped game scene and its captions.
class SceneRules : public ScreensTest {
protected:
    /// Whether a finger on the middle of the button reaches it.
    static bool CanBeTapped(const std::string& button) {
        const Vec2 middle = ScreenRect(Named(button).Require<RectTransform>()).Center();
        return EventSystem::PressTarget(middle) == &Named(button);
    }

    /// Fells each enemy as it appears and carries the hero from waypoint to waypoint, until the victory shows.
    [[nodiscard]] bool SweepStage() {
        Tap({1, 1});
        // RunUntil calls this repeatedly, so it does the work as well as the asking: enemies that
        // appear later are felled on a later call, and the hero moves on whenever the current
        // waypoint changes.
        const auto step = [] {
            for (Enemy* enemy : FindAll<Enemy>())
                if (enemy->IsAlive())
                    enemy->SetHealth(0);
            if (const Ref<Waypoint> next = BattleLabController::Instance->CurrentWaypoint())
                Player::Instance->GetTransform().SetPosition(next->GetTransform().Position());
            return IsShown("Victory/Coins");
        };
        return RunUntil(step, 120);
    }

    /// The keys in capitals that the game's code hands to kits::Localized.
    static std::set<std::string> KeysInCode() {
        // Only capitals and underscores between quotes match, so a key with a digit is passed
        // over, as is one that stands on a different line from `Localized(`.
        const std::regex key("\"([A-Z_]+)\"");
        std::set<std::string> keys;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::FindFolder() / "../src")) {
            std::ifstream file(entry.path());
            for (std::string line; entry.is_regular_file() && std::getline(file, line);)
                if (line.find("Localized(") != std::string::npos)
                    keys.insert(std::sregex_token_iterator(line.begin(), line.end(), key, 1), {});
        }
        return keys;
    }
};

} // namespace

TEST_F(SceneRules, TwoTutorialWinsPayForTheFirstCardUpgrade) {
    int earned = 0;
    for (const int step : {0, 1}) {
        Restart();
        Settings::SetInt("ObStep", step);
        Settings::SetInt("TotalClearedLevels", step);
        Settings::SetInt("CurrentLevel", step);
        StartBattle();
        ASSERT_TRUE(SweepStage());
        // stoi stops at the first character that is not part of the number: "120 coins" counts as
        // 120, but "1,200" would count as 1.
        earned += std::stoi(TextOf("Victory/Coins/Label"));
    }
    EXPECT_GE(earned, FindFirst<CardInventoryController>()->CalculateUpgradeCost({.Progress = {1, 2}}));
}

TEST_F(SceneRules, TheFreeGiftComesWithinADayAndEachNeedleCoversItsArcWithWholeMultipliers) {
    StartGame();
    EXPECT_LT(Authored<int>(Named("StoreViewController").Require<MenuController>(), "timeToGift"), 24);

    using KestroLibrary::SwingingNeedle;
    int needles = 0;
    for (SceneObject* root : RootObjects()) {
        for (SwingingNeedle* needle : root->GetAllInChildren<SwingingNeedle>(true)) {
            SCOPED_TRACE(needle->Path());
            ++needles;
            float covered = 0;
            for (const auto& section : Authored<std::vector<SwingingNeedle::SectionData>>(*needle, "sections")) {
                // Weights are rising upper bounds, not widths: 0.2, 0.5 and 1 give sections from 0
                // to 0.2, 0.2 to 0.5 and 0.5 to 1. A weight no higher than the one before leaves
                // its section no room, and the last must reach 1.
                EXPECT_GT(section.weight, covered) << "An earlier section hides this one.";
                EXPECT_GE(section.multiplier, 1);
                EXPECT_EQ(section.multiplier, std::floor(section.multiplier));
                covered = section.weight;
            }
            EXPECT_GE(covered, 1);
        }
    }
    // Without this, a scene in which no needle is found would pass with nothing checked.
    EXPECT_GT(needles, 0);
}

TEST_F(SceneRules, ControllersThatAreSearchedForOrListenAreActiveInTheLabAndInBattle) {
    const auto expectActive = [] {
        for (const char* controller : UiManager::SceneParts)
            EXPECT_EQ(std::ranges::count(FindAll<Component>(), FindType(controller),
                                         [](const Component* component) { return &component->GetType(); }),
                      1)
                << controller;
    };
    StartGame();
    expectActive();
    Restart();
    StartBattle();
    expectActive();
}

TEST_F(SceneRules, PopupsThatOpenTogetherCanBeAnsweredFromTheTop) {
    FinishOnboarding();
    Own("optico");
    Settings::SetInt("TotalClearedLevels", 6);
    Settings::SetFlag("FirstHeroPack");
    Settings::SetString("LastSave", Clock::Format(Clock::Now() - std::chrono::hours(2)));
    StartGame();
    RunSeconds(4);

    const std::vector<std::string> topFirst = {"DeclineMultiplier", "DeclinePack", "AcceptInvasion"};
    for (const std::string& button : topFirst) {
        // A popup that did not open is passed over, but one that did must be reachable before it
        // is tapped. A wrong order here would fail on a button still covered by another popup.
        if (!IsShown(button))
            continue;
        ASSERT_TRUE(CanBeTapped(button)) << button;
        TapOn(button);
        RunSeconds(1);
    }
    EXPECT_TRUE(CanBeTapped("Hero1/ChooseHero"));
}

TEST_F(SceneRules, EveryCaptionsKeyIsInTheStringsFile) {
    std::set<std::string> keys = KeysInCode();
    // A known key proves that the scan of the source found something; an empty result would
    // otherwise go unnoticed.
    EXPECT_TRUE(keys.contains("FUSING"));
    for (const char* folder : {"templates", "scenes"})
        for (const std::string& path : Content::List(folder))
            for (const LocalizedText* caption : Content::Load<SceneObject>(path).GetAllInChildren<LocalizedText>(true))
                keys.insert(caption->Key());
    for (const std::string& tip : Content::Load<LoadingScreenConfig>("catalogue/loading").Messages())
        keys.insert(tip);

    // The added newline lets the first line match like the rest. Searching for newline, key and "
    // =" finds whole keys only: WIN matches neither "TWIN =" nor "WIN_BIG =".
    const std::string lines = "\n" + Content::ReadFile("strings.txt");
    for (const std::string& key : keys)
        EXPECT_TRUE(lines.find("\n" + key + " =") != std::string::npos) << key << " is not in content/strings.txt";
}
