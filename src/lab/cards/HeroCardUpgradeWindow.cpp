/*
 * Fills the upgrade window for one hero and computes the battle strength it shows. Show takes
 * price and permission from its caller and hands the rest to three helpers, for the hero, the card
 * record and the stats. The stats compare the strength at the current level with that at the next.
 */
#include "lab/cards/HeroCardUpgradeWindow.h"

#include "battle/actors/Hero.h"
#include "core/config/BuffData.h"
#include "core/config/HeroData.h"
#include "core/config/MaterialBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Health and damage of a hero at one card level.
struct Strength {
    int health = 0;
    int damage = 0;
};

/// What the hero has in battle: its level buff counts once for each level above the first, as far as it stacks.
Strength StrengthAt(const HeroData& hero, int level) {
    Strength strength{hero.Health(), hero.AttackDamage()};
    const Ref<BuffData> levelBuff = hero.HeroPrefab()->LevelBuff();
    // Without a level buff the strength is the same at every level, so the window shows a gain of
    // 0.
    if (!levelBuff)
        return strength;
    const Buff buff(*levelBuff);
    // One stack multiplies, rounds to a whole number and then adds. The rounding happens at every
    // stack, so the stacks cannot be merged into a single power.
    const auto grown = [](int value, float factor, int addend) {
        return SaturatingAdd(RoundToInt(factor * static_cast<float>(value)), addend);
    };
    // Level 3 gives two stacks if the buff allows them. With a factor of 1.2 and an addend of 10,
    // a health of 100 becomes 130 and then 166. Levels 1 and 0 give no stack.
    for (int stacks = std::min(level - 1, buff.MAXStacks); stacks > 0; --stacks) {
        strength.health = grown(strength.health, buff.MultMaxHealth, buff.AddMaxHealth);
        strength.damage = grown(strength.damage, buff.MultAttackDamage, buff.AddAttackDamage);
    }
    return strength;
}

} // namespace

void HeroCardUpgradeWindow::Describe(TypeBuilder<HeroCardUpgradeWindow>& type) {
    type.Required("heroName", &HeroCardUpgradeWindow::heroName)
        .Required("rarity", &HeroCardUpgradeWindow::rarity)
        .Required("icon", &HeroCardUpgradeWindow::icon)
        .Required("cutoutIcon", &HeroCardUpgradeWindow::cutoutIcon)
        .Required("element", &HeroCardUpgradeWindow::element)
        .Required("bodyPart", &HeroCardUpgradeWindow::bodyPart)
        .Required("level", &HeroCardUpgradeWindow::level)
        .Required("progress", &HeroCardUpgradeWindow::progress)
        .Required("progressTotal", &HeroCardUpgradeWindow::progressTotal)
        .Required("currencyGeneration", &HeroCardUpgradeWindow::currencyGeneration)
        .Required("progressSlider", &HeroCardUpgradeWindow::progressSlider)
        .Required("currentHealth", &HeroCardUpgradeWindow::currentHealth)
        .Required("upgradeHealth", &HeroCardUpgradeWindow::upgradeHealth)
        .Required("currentDamage", &HeroCardUpgradeWindow::currentDamage)
        .Required("upgradeDamage", &HeroCardUpgradeWindow::upgradeDamage)
        .Required("upgradeIcon", &HeroCardUpgradeWindow::upgradeIcon)
        .Required("upgradeCost", &HeroCardUpgradeWindow::upgradeCost)
        .Required("upgradeBtn", &HeroCardUpgradeWindow::upgradeBtn)
        .Required("closeBtn", &HeroCardUpgradeWindow::closeBtn);
}

// The caller's verdict controls both the button and the icon; nothing is tested again here.
void HeroCardUpgradeWindow::Show(const HeroDetails& details, int price, bool allowed) {
    GetObject().SetActive(true);
    ShowHero(*details.info);
    ShowRecord(details.Progress);
    ShowStats(*details.info, details.Progress.currentLevel);
    upgradeCost->SetNumber(price);
    upgradeBtn->SetInteractable(allowed);
    upgradeIcon->SetActive(allowed);
}

// The hero needs a required element and a required body part, as both are dereferenced for their
// sprites.
void HeroCardUpgradeWindow::ShowHero(const HeroData& hero) {
    icon->SetSprite(hero.HeroCard());
    cutoutIcon->SetSprite(hero.CutoutIcon());
    element->SetSprite(hero.ReqElementType()->GetSprite());
    bodyPart->SetSprite(hero.ReqBodyPart()->GetSprite());
    heroName->SetText(hero.DisplayName());
    rarity->SetText(EnumName(hero.GetRarity()));
}

void HeroCardUpgradeWindow::ShowRecord(const HeroProgress& record) {
    level->SetNumber(record.currentLevel);
    // Takes the filled share, unlike the bar on HeroCard, which takes a number of cards.
    progressSlider->SetValue(record.Fill());
    progress->SetNumber(record.progress);
    progressTotal->SetNumber(record.CardsNeeded());
    // This figure is the card level itself.
    currencyGeneration->SetNumber(record.currentLevel);
}

// The upgrade texts show the gain and not the new total: 130 now and 166 at the next level gives
// 36. Once the buff has reached its maximum of stacks, the gain is 0.
void HeroCardUpgradeWindow::ShowStats(const HeroData& hero, int cardLevel) {
    const Strength now = StrengthAt(hero, cardLevel);
    const Strength next = StrengthAt(hero, SaturatingAdd(cardLevel, 1));
    currentHealth->SetNumber(now.health);
    upgradeHealth->SetNumber(next.health - now.health);
    currentDamage->SetNumber(now.damage);
    upgradeDamage->SetNumber(next.damage - now.damage);
}
