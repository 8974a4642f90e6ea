#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

/// The widgets of a hero card that a battle has won.
class HeroRewardView final {
public:
    static void Describe(engine::TypeBuilder<HeroRewardView>& type);

    engine::Ref<engine::Image> HeroCard() const { return heroCard; }
    engine::Ref<engine::Text> HeroName() const { return heroName; }
    engine::Ref<engine::Slider> ProgressSlider() const { return progressSlider; }
    engine::Ref<engine::Text> Progress() const { return progress; }
    engine::Ref<engine::Text> ProgressTotal() const { return progressTotal; }
    engine::Ref<engine::Text> HeroLevel() const { return heroLevel; }
    engine::Ref<engine::Text> HeroProgressStatus() const { return heroProgressStatus; }

private:
    engine::Ref<engine::Image> heroCard;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progress, progressTotal; ///< Cards collected, and cards needed for the next level.
    engine::Ref<engine::Text> heroLevel;
    engine::Ref<engine::Text> heroProgressStatus; ///< Says whether the hero is new.
};
