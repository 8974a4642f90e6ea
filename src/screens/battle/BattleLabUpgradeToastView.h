#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

/// The widgets of a notice that the battle lab has gained a level.
class BattleLabUpgradeToastView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BattleLabUpgradeToastView>& type);

    engine::Ref<engine::SceneObject> Holder() const { return holder; }
    engine::Ref<engine::Text> LevelTxt() const { return levelTxt; }

private:
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::Text> levelTxt;
};
