#pragma once

#include "engine/scene/Component.h"
#include "lab/cards/HeroDetails.h"

#include <optional>

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace engine

/// One card of the collection. It looks locked, as its template does, until it is given a hero.
class HeroCard final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroCard>& type);

    /// From now on a tap opens the hero's upgrade window.
    void AssignDetails(const HeroDetails& newDetails);
    /// None for a placeholder.
    const std::optional<HeroDetails>& Details() const { return details; }
    /// Shows the bar of collected cards.
    void UpgradeProgress();

    int Level() const { return level; }
    void SetLevel(int value);
    int Amount() const { return amount; }
    void SetAmount(int value);
    int AmountToUpgrade() const { return amountToUpgrade; }
    void SetAmountToUpgrade(int value);

    engine::Ref<engine::Button> CardButton() const { return cardButton; }
    engine::Ref<engine::SceneObject> UpgradeIcon() const { return upgradeIcon; }
    engine::Ref<engine::SceneObject> ObPanel() const { return obPanel; }
    engine::Ref<engine::Animator> ObHandAniamtor() const { return obHandAniamtor; }

private:
    void OnTapped();

    engine::Ref<engine::Sprite> spriteCornerLocked, spriteCornerUnlocked, spriteLockedHero;
    engine::Ref<engine::Text> textLevel, textAmount, textToUpgrade;
    engine::Ref<engine::Image> cornerIcon, cardImage;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Button> cardButton;
    engine::Ref<engine::SceneObject> upgradeIcon;
    engine::Ref<engine::Animator> obHandAniamtor; ///< Has the trigger "Press".
    engine::Ref<engine::SceneObject> obPanel;     ///< The onboarding's hand on this card.

    int level = 0;
    int amount = 0;
    int amountToUpgrade = 0;
    std::optional<HeroDetails> details;
};
