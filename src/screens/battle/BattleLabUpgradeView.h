#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

/// The widgets of a bar that shows the battle lab's level.
class BattleLabUpgradeView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BattleLabUpgradeView>& type);

    engine::Ref<engine::Slider> ExpSlider() const { return expSlider; }
    engine::Ref<engine::Text> BattleLabLevelTxt() const { return battleLabLevelTxt; }

private:
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Text> battleLabLevelTxt;
};
