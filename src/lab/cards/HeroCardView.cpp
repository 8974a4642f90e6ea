/*
 * Binds the widgets of a single hero card to their names and leaves filling them to the code that
 * uses the card.
 */
#include "lab/cards/HeroCardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

// upgradeButton and obHand are not marked as required, so do not count on them being set.
void HeroCardView::Describe(TypeBuilder<HeroCardView>& type) {
    type.Required("nameTxt", &HeroCardView::nameTxt)
        .Required("level", &HeroCardView::level)
        .Required("icon", &HeroCardView::icon)
        .Required("progressSlider", &HeroCardView::progressSlider)
        .Required("progressCount", &HeroCardView::progressCount)
        .Required("progressTotal", &HeroCardView::progressTotal)
        .Field("upgradeButton", &HeroCardView::upgradeButton)
        .Required("upgradeIndicator", &HeroCardView::upgradeIndicator)
        .Field("obHand", &HeroCardView::obHand);
}
