#include "lab/cards/HeroCardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void HeroCardView::Describe(TypeBuilder<HeroCardView>& type) {
    type.Field("nameTxt", &HeroCardView::nameTxt)
        .Field("level", &HeroCardView::level)
        .Field("icon", &HeroCardView::icon)
        .Field("progressSlider", &HeroCardView::progressSlider)
        .Field("progressCount", &HeroCardView::progressCount)
        .Field("progressTotal", &HeroCardView::progressTotal)
        .Field("upgradeButton", &HeroCardView::upgradeButton)
        .Field("upgradeIndicator", &HeroCardView::upgradeIndicator)
        .Field("obHand", &HeroCardView::obHand);
}
