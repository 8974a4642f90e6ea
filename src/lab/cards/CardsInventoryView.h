/*
 * Gives CardInventoryController access to the parts of the card collection menu through getters,
 * and holds no logic or state of its own beyond these references.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine
class CardCollection;
class HeroCardUpgradeWindow;
class UpgradeToastView;

/// The widgets of the card collection menu.
class CardsInventoryView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CardsInventoryView>& type);

    engine::Ref<CardCollection> GetCardCollection() const { return cardCollection; }
    engine::Ref<HeroCardUpgradeWindow> UpgradeWindowView() const { return upgradeWindowView; }
    engine::Ref<UpgradeToastView> GetUpgradeToastView() const { return upgradeToastView; }
    engine::Ref<engine::Text> EarningsPerMin() const { return earningsPerMin; }
    engine::Ref<engine::SceneObject> ObHolder() const { return obHolder; }
    engine::Ref<engine::Animator> ObHandAnimator() const { return obHandAnimator; }
    engine::Ref<engine::SceneObject> DrHero() const { return drHero; }

private:
    engine::Ref<CardCollection> cardCollection;
    // Hidden when the controller is created and on each opening of the menu; a tap on a card shows
    // it.
    engine::Ref<HeroCardUpgradeWindow> upgradeWindowView;
    engine::Ref<UpgradeToastView> upgradeToastView;
    // Rewritten with the passive reward rate each time the owned heroes are loaded.
    engine::Ref<engine::Text> earningsPerMin;

    engine::Ref<engine::SceneObject> obHolder;    ///< The hand on the upgrade button.
    engine::Ref<engine::Animator> obHandAnimator; ///< Has the trigger "Press".
    // Switched off whenever an upgrade window opens.
    engine::Ref<engine::SceneObject> drHero;      ///< The professor.
};
