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

    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> textCurrentLevel;

private:
    void OnCreate() override;
};
