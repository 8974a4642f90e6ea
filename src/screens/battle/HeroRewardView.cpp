/*
 * Describes the widgets of a hero's reward card to the engine by name, each as required, so that
 * the getters can hand them to the code that fills the card.
 */
#include "screens/battle/HeroRewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void HeroRewardView::Describe(TypeBuilder<HeroRewardView>& type) {
    type.Required("heroCard", &HeroRewardView::heroCard)
        .Required("heroName", &HeroRewardView::heroName)
        .Required("progressSlider", &HeroRewardView::progressSlider)
        .Required("progress", &HeroRewardView::progress)
        .Required("progressTotal", &HeroRewardView::progressTotal)
        .Required("heroLevel", &HeroRewardView::heroLevel)
        .Required("heroProgressStatus", &HeroRewardView::heroProgressStatus);
}
