/*
 * Fills a card from a hero's details and sends taps on it to CardInventoryController.
 * AssignDetails stores a copy of the details, writes level and counts to the texts, and then draws
 * the bar from those same numbers.
 */
#include "lab/cards/HeroCard.h"

#include "core/config/HeroData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lab/cards/CardInventoryController.h"

using namespace engine;

void HeroCard::Describe(TypeBuilder<HeroCard>& type) {
    type.Field("spriteCornerLocked", &HeroCard::spriteCornerLocked)
        .Required("spriteCornerUnlocked", &HeroCard::spriteCornerUnlocked)
        .Field("spriteLockedHero", &HeroCard::spriteLockedHero)
        .Required("textLevel", &HeroCard::textLevel)
        .Required("textAmount", &HeroCard::textAmount)
        .Required("textToUpgrade", &HeroCard::textToUpgrade)
        .Required("cornerIcon", &HeroCard::cornerIcon)
        .Required("cardImage", &HeroCard::cardImage)
        .Required("progress", &HeroCard::progress)
        .Required("cardButton", &HeroCard::cardButton)
        .Required("upgradeIcon", &HeroCard::upgradeIcon)
        .Required("obHandAniamtor", &HeroCard::obHandAniamtor)
        .Required("obPanel", &HeroCard::obPanel);
}

// Can be called again for another hero. The record must have a hero, as its picture is read.
void HeroCard::AssignDetails(const HeroDetails& newDetails) {
    details = newDetails;
    cornerIcon->SetSprite(spriteCornerUnlocked);
    SetLevel(details->Progress.currentLevel);
    SetAmount(details->Progress.progress);
    SetAmountToUpgrade(details->Progress.CardsNeeded());
    cardImage->SetSprite(details->info->HeroCard());
    // Reads amount and amountToUpgrade, so it has to follow the setters above.
    UpgradeProgress();
    // Drops the handler of an earlier call, so that one tap does not open the window twice.
    cardButton->onClick.Unsubscribe(*this);
    cardButton->onClick.Subscribe(*this, [this] { OnTapped(); });
}

// The bar counts in cards: 3 collected of 5 needed gives a maximum of 5 and a value of 3.
void HeroCard::UpgradeProgress() {
    progress->GetObject().SetActive(true);
    progress->SetWholeNumbers(true);
    progress->SetMaxValue(static_cast<float>(amountToUpgrade));
    progress->SetValue(static_cast<float>(amount));
}

void HeroCard::SetLevel(int value) {
    level = value;
    textLevel->SetNumber(level);
}

void HeroCard::SetAmount(int value) {
    amount = value;
    textAmount->SetNumber(amount);
}

void HeroCard::SetAmountToUpgrade(int value) {
    amountToUpgrade = value;
    textToUpgrade->SetNumber(amountToUpgrade);
}

// The details are set by now, since only AssignDetails subscribes this handler. The controller is
// looked up at each tap and has to be in the scene.
void HeroCard::OnTapped() {
    obPanel->SetActive(false);
    Ref(FindFirst<CardInventoryController>())->OpenUpgradeWindow(*details);
}
