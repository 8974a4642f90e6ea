/*
 * Binds the popup's widgets to the names under which a scene supplies them, each marked as
 * required. The controller uses them without null checks: it switches the holders and buttons and
 * fills the three hero cards.
 */
#include "screens/offers/HeroPackOfferView.h"

#include "engine/ui/Button.h"
#include "lab/cards/HeroCardView.h"

using namespace engine;

void HeroPackOfferView::Describe(TypeBuilder<HeroPackOfferView>& type) {
    type.Required("holder", &HeroPackOfferView::holder)
        .Required("offerHolder", &HeroPackOfferView::offerHolder)
        .Required("claimBtn", &HeroPackOfferView::claimBtn)
        .Required("claimFreeBtn", &HeroPackOfferView::claimFreeBtn)
        .Required("noThanksBtn", &HeroPackOfferView::noThanksBtn)
        .Required("rewardHolder", &HeroPackOfferView::rewardHolder)
        .Required("hero1", &HeroPackOfferView::hero1)
        .Required("hero2", &HeroPackOfferView::hero2)
        .Required("hero3", &HeroPackOfferView::hero3)
        .Required("continueBtn", &HeroPackOfferView::continueBtn);
}
