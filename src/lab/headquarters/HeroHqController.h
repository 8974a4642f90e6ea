#pragma once

#include "lab/headquarters/Headquarter.h"
#include "screens/menu/MenuController.h"

namespace engine {
class Text;
}
class HeadquartersConfig;
class HeroHQView;
class HQProgressUI;
class LabViewController;

/// The headquarters menu, and the owner of the player's place in the chain of headquarters. How full the current one
/// is sets the difficulty; a full one gives way to the next.
class HeroHqController final : public MenuController {
public:
    static void Describe(engine::TypeBuilder<HeroHqController>& type);

    /// The one on an active object of the scene; throws when there is none.
    static HeroHqController& InScene();
    /// Of that one's current headquarters.
    static HeadQuarterType CurrentHqType();

    engine::Ref<Headquarter> CurrentHQ() const;
    /// None after the last.
    engine::Ref<Headquarter> NextHQ() const;
    int CurrentHqIndex() const { return currentHqIndex; }

    /// The share of the current headquarters' levels that is bought.
    float GetProgressBarFillPct() const;
    bool IsHqUpgradeAvailable() const;
    /// The full quarters of the bar, 0 to 4.
    int GetLocalHqDifficulty() const;
    /// The local difficulty and four for each earlier headquarters.
    int GetGlobalHqDifficulty() const;
    /// As of the start, the last opening or the last upgrade.
    int GlobalHqDifficulty() const { return globalHqDifficulty; }
    void SetGlobalHqDifficulty(int difficulty) { globalHqDifficulty = difficulty; }

    void SubscribeToGameEvents() override;
    void OpenMenu() override;
    void CloseMenu() override;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void UpdateHqProgressBar();
    void RefreshProgress();
    void ShowNotification(bool shown) const;
    void OnUpgrade();

    engine::Routine TeachFirstUpgrade();
    void FinishOnboarding();

    void MoveOn();
    void ScrollToNextHq();
    engine::Routine ShowToast(std::string name);
    /// Clears away a toast or a slide that a closing of the menu cut short.
    void Settle();

    engine::Ref<HeroHQView> view;
    engine::Ref<HQProgressUI> hqProgressUI;
    engine::Ref<engine::Transform> mainPos, rightPos, leftPos; ///< Where a headquarters stands, enters and leaves.
    std::vector<engine::Ref<Headquarter>> hqVariants;
    engine::Ref<engine::SceneObject> toastHolder;
    engine::Ref<engine::Text> toastNameTxt;

    int currentHqIndex = 0;
    bool hqOnboardingDone = false; ///< As of the last opening.
    engine::Ref<LabViewController> labViewController;
    engine::Ref<HeadquartersConfig> hqConfig;
    int globalHqDifficulty = 0;
};
