#pragma once

#include "core/GameEvents.h"
#include "core/config/HeroData.h"
#include "core/progress/PrefsManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "lab/wallet/Wallet.h"
#include "support/GameTest.h"

/// The shipped game scene, with the saves and shortcuts that lead to its screens.
class ScreensTest : public GameTest {
protected:
    /// The save of a player who is past every hint and owns no hero, so that no income blurs the balance.
    static void FinishOnboarding() {
        for (const char* flag : {"ObDone", "UpgradeOb", "HQOnboarding", "StoreOb"})
            engine::Settings::SetFlag(flag);
        engine::Settings::SetInt("ObStep", 5);
    }

    static HeroData& HeroNamed(const std::string& name) {
        return engine::Content::Load<HeroData>("catalogue/heroes/" + name);
    }
    static void Own(const std::string& name, HeroProgress record = {1, 0}) {
        GameSystem::PrefsManager::SetHeroCardData(HeroNamed(name), record);
    }
    /// The cards of all heroes together.
    static int CardsCollected();

    static bool IsShown(const std::string& path) { return Named(path).IsActive(); }
    static std::string TextOf(const std::string& path) { return Named(path).Require<engine::Text>().GetText(); }
    static int Coins() { return Wallet::Instance->Balance(); }
    long Reported(const std::string& event) const { return std::ranges::count(kit->events, event); }

    /// Waits until the widget is shown, then taps it.
    void TapWhenShown(const std::string& path);
    /// Lets the screen settle, then taps where an onboarding hand points.
    void Follow(const std::string& hand);
    /// Starts the game and goes straight into a battle as Optico.
    void StartBattle(bool invasion = false);
    /// Announces the battle's end and waits until the screen has answered.
    void EndBattle(bool won);
};
