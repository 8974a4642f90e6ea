#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
} // namespace engine
class ButtonSide;
class HQProgressUI;

/// The lab screen's widgets. The hand and the guide lie outside its object, since they also show while it is hidden.
class LabView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LabView>& type);

    engine::Ref<ButtonSide> btnCardCollection, btnHqUpgrade;
    /// They come and go with the side buttons, being of no use during the onboarding or after a fusion.
    std::vector<engine::Ref<engine::SceneObject>> freePlayButtons;
    engine::Ref<HQProgressUI> hqProgressUI;
    engine::Ref<engine::SceneObject> labCamera, bgCamera;
    engine::Ref<engine::SceneObject> obHolder; ///< Holds the hand.
    engine::Ref<engine::Animator> handAnim;    ///< Has the triggers "Eye", "Fire", "Collection" and "HQ".
    /// The guide. Each of the poses below has an animator with the state "OB_Intro".
    engine::Ref<engine::SceneObject> drHero;
    engine::Ref<engine::SceneObject> obDrHeroLab;  ///< Explains fusing.
    engine::Ref<engine::SceneObject> obDrHeroLab3; ///< Explains the battle.
    engine::Ref<engine::SceneObject> obDrHeroLab4; ///< Explains the cards.
};
