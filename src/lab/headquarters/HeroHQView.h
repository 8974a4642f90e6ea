#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class Text;
} // namespace engine

/// The widgets of the headquarters menu.
class HeroHQView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroHQView>& type);

    engine::Ref<engine::Camera> HqCamera() const { return hqCamera; }
    engine::Ref<engine::Text> HqName() const { return hqName; }
    engine::Ref<engine::Button> BackBtn() const { return backBtn; }
    engine::Ref<engine::Text> TextNotification() const { return textNotification; }
    engine::Ref<engine::SceneObject> ObViews() const { return obViews; }
    engine::Ref<engine::SceneObject> ObHolder() const { return obHolder; }
    engine::Ref<engine::Animator> ObHandAnimator() const { return obHandAnimator; }
    engine::Ref<engine::SceneObject> OBDrHero() const { return oBDrHero; }
    engine::Ref<engine::SceneObject> OBViewUpgradeHQText() const { return oBViewUpgradeHQText; }

private:
    /// The onboarding plays the professor's intro by name.
    void OnValidate() override;

    engine::Ref<engine::Camera> hqCamera;
    engine::Ref<engine::Text> hqName;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Text> textNotification; ///< Says that an upgrade can be bought.

    engine::Ref<engine::SceneObject> obViews; ///< The onboarding's overlay.
    engine::Ref<engine::SceneObject> obHolder;
    engine::Ref<engine::Animator> obHandAnimator;         ///< Has the trigger "Press".
    engine::Ref<engine::SceneObject> oBDrHero;            ///< The professor; his animator has the state "OB_Intro".
    engine::Ref<engine::SceneObject> oBViewUpgradeHQText; ///< Shown after the first upgrade.
};

/// The bar that shows how full the headquarters is, with the headquarters' number.
class HQProgressUI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HQProgressUI>& type);

    engine::Ref<engine::Image> ProgressImg() const { return progressImg; }
    engine::Ref<engine::Text> TextCurrentLevel() const { return textCurrentLevel; }

    /// `hqIndex` counts from 0; the number shown counts from 1.
    void Show(float fill, int hqIndex);

private:
    void OnCreate() override;

    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> textCurrentLevel;
};
