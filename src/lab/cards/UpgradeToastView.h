#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
} // namespace engine
class HeroData;

/// Plays a card's upgrade: the bar drains, the level steps up, and the bar refills with the cards left over.
class UpgradeToastView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UpgradeToastView>& type);

    void SetHero(const HeroData& hero);
    /// `before` is the record before the upgrade. The toast stays until its button is tapped.
    void Show(HeroProgress before);

private:
    void OnCreate() override;

    engine::Routine PlayToastSequence(HeroProgress before);
    engine::Routine DrainProgressSlider(HeroProgress before);
    engine::Routine LevelBadgeUpgradeAnimation(HeroProgress after);
    engine::Routine FillProgressSlider(HeroProgress after);
    void ShowBar(float fill, int cards, int cardsNeeded);

    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> level, progress, progressTotal;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Animator> cardIcon, levelBadge; ///< Optional; they run by themselves.
};
