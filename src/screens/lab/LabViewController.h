#pragma once

#include "screens/menu/MenuController.h"
#include "screens/shared/DirectRewardedAd.h"

namespace engine {
class Animator;
}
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
    void OnTransitionToBattle();
    void ShowLab(bool shown);

    void ShowHint();
    void ActivateUpgradeOb();
    void OnEyeSelected();
    void ActivateFireGem();
    void OnFireGemSelected();
    void OnObCollectionOpen();
    void PlayBattleIntro();
    void PointHand(const std::string& trigger);
    void HideHand();
    void PlayGuideIntro(engine::SceneObject& pose);
    void AtFirstPress(std::function<void()> action);

    engine::Ref<LabView> view;
    int obStep = 0; ///< As read when the hint was last refreshed.
    engine::Ref<HeroHqController> heroHqController;
    engine::Subscription collectionHint;
    DirectRewardedAd shuffleAd;
};
