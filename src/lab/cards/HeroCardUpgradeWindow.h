#pragma once

#include "engine/scene/Component.h"
#include "lab/cards/HeroDetails.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

/// Shows one hero: its recipe, its card record, its strength in battle, and what the next level adds and costs.
class HeroCardUpgradeWindow final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroCardUpgradeWindow>& type);

    /// `allowed` says whether the upgrade can be bought.
    void Show(const HeroDetails& details, int price, bool allowed);

    engine::Ref<engine::Button> UpgradeBtn() const { return upgradeBtn; }
    engine::Ref<engine::Button> CloseBtn() const { return closeBtn; }

private:
    void ShowHero(const HeroData& hero);
    void ShowRecord(const HeroProgress& record);
    void ShowStats(const HeroData& hero, int cardLevel);

    engine::Ref<engine::Text> heroName, rarity;
    engine::Ref<engine::Image> icon, cutoutIcon, element, bodyPart;
    engine::Ref<engine::Text> level, progress, progressTotal, currencyGeneration;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> currentHealth, upgradeHealth, currentDamage, upgradeDamage;
    engine::Ref<engine::SceneObject> upgradeIcon;
    engine::Ref<engine::Text> upgradeCost;
    engine::Ref<engine::Button> upgradeBtn, closeBtn;
};
