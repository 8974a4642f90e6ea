#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

/// The widgets of a hero's card outside the collection, as the hero pack deals it.
class HeroCardView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroCardView>& type);

    engine::Ref<engine::Text> nameTxt, level;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progressCount, progressTotal;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::SceneObject> upgradeIndicator;
    engine::Ref<engine::SceneObject> obHand;
};
