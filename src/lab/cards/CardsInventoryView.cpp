/*
 * Binds the widgets of the card collection menu to their names; the work with them is done by
 * CardInventoryController.
 */
#include "lab/cards/CardsInventoryView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "lab/cards/CardCollection.h"
#include "lab/cards/HeroCardUpgradeWindow.h"
#include "lab/cards/UpgradeToastView.h"

using namespace engine;

// All of them are required, because the controller uses them without testing for null.
void CardsInventoryView::Describe(TypeBuilder<CardsInventoryView>& type) {
    type.Required("cardCollection", &CardsInventoryView::cardCollection)
        .Required("upgradeWindowView", &CardsInventoryView::upgradeWindowView)
        .Required("upgradeToastView", &CardsInventoryView::upgradeToastView)
        .Required("earningsPerMin", &CardsInventoryView::earningsPerMin)
        .Required("obHolder", &CardsInventoryView::obHolder)
        .Required("obHandAnimator", &CardsInventoryView::obHandAnimator)
        .Required("drHero", &CardsInventoryView::drHero);
}
