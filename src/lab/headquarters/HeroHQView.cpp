/*
 * Binds the widgets of the headquarters menu for other code to use, and draws the progress bar
 * with its number. The professor's animator and intro state are required at validation, before the
 * onboarding plays that state by name.
 */
#include "lab/headquarters/HeroHQView.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void HeroHQView::Describe(TypeBuilder<HeroHQView>& type) {
    type.Required("hqCamera", &HeroHQView::hqCamera)
        .Required("hqName", &HeroHQView::hqName)
        .Field("backBtn", &HeroHQView::backBtn)
        .Required("textNotification", &HeroHQView::textNotification)
        .Required("obViews", &HeroHQView::obViews)
        .Required("obHolder", &HeroHQView::obHolder)
        .Required("obHandAnimator", &HeroHQView::obHandAnimator)
        .Required("oBDrHero", &HeroHQView::oBDrHero)
        .Required("oBViewUpgradeHQText", &HeroHQView::oBViewUpgradeHQText);
}

void HeroHQView::OnValidate() {
    oBDrHero->Require<Animator>().RequireState("OB_Intro");
}

void HQProgressUI::Describe(TypeBuilder<HQProgressUI>& type) {
    type.Required("progressImg", &HQProgressUI::progressImg)
        .Required("textCurrentLevel", &HQProgressUI::textCurrentLevel);
}

void HQProgressUI::OnCreate() {
    progressImg->SetFillAmount(0);
}

// HeroHqController passes the share of levels bought, so 3 of 12 gives 0.25. It also reads the
// fill back from the image to work out the difficulty.
void HQProgressUI::Show(float fill, int hqIndex) {
    progressImg->SetFillAmount(fill);
    textCurrentLevel->SetNumber(hqIndex + 1);
}
