#pragma once

#include "screens/lab/OnboardingHints.h"
#include "screens/menu/MenuController.h"

class HeroHqController;
class LabView;

/// The menu that lies over the fusion lab: the headquarters bar, the side buttons, the shuffle offer and the
/// onboarding's hints. It closes when a battle starts.
class LabViewController final : public MenuController {
public:
    static void Describe(engine::TypeBuilder<LabViewController>& type);

    void Init();
    void SubscribeToGameEvents() override;

    /// Brings the bar, the buttons and the onboarding's hint up to date.
    void RefreshLabViewStatus();
    void UpdateHQProgressUI();
    void ToggleSideMenuButtons(bool state);
    void RefreshNotificationIcons();

    /// Offers an ad, whose reward is a new set of materials.
    void TryShuffleMaterials();
    void ShuffleMaterials(bool watchedAd);
    void OnClickSettingsButton();
    void OnClickNoAdButton();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnMenuOpened(const MenuController* menu);
    void OnMenuClosed(const MenuController* menu);
    void ShowLab(bool shown);

    engine::Ref<LabView> view;
    engine::Ref<HeroHqController> heroHqController;
    OnboardingHints hints{*this, view};
    bool heroCreated = false; ///< The battle is on its way, so the buttons stay hidden.
};
