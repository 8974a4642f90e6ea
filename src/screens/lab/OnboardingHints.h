#pragma once

#include "engine/scene/Component.h"

class LabView;

/// The hand and the guide that lead a new player through the first fusion, the first battle and the first upgrades.
/// Nothing of it is saved: each scene starts from the onboarding's step.
class OnboardingHints {
public:
    OnboardingHints(engine::Component& owner, const engine::Ref<LabView>& view) : owner(owner), view(view) {}

    void ShowCurrentStep();

    // Each of these does nothing once the onboarding is done.
    void OnEyeSelected();
    void ActivateFireGem();
    void OnFireGemSelected();
    void OnTransitionToBattle();

private:
    void ShowFirstFusion();
    void ActivateUpgradeOb();
    void OnObCollectionOpen();
    void PlayBattleIntro();

    void PointHand(const std::string& trigger);
    void HideHand();
    void PlayGuideIntro(engine::Ref<engine::SceneObject> pose);
    void AtFirstPress(std::function<void()> action);

    engine::Component& owner;
    const engine::Ref<LabView>& view;
    int obStep = 0;            ///< As read by the last ShowCurrentStep.
    bool fireGemAsked = false; ///< The first fusion has its body part.
    bool fused = false;
    engine::Subscription collectionIntro;
    engine::Subscription freeze;
};
