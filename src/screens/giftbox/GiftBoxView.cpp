/*
 * Binds the gift box's widgets to their field names, so that `GiftBoxController` can hand them out
 * to the three cards.
 */
#include "screens/giftbox/GiftBoxView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void GiftBoxView::Describe(TypeBuilder<GiftBoxView>& type) {
    // The captions alone are not marked as required: `GiftCard::ShowFace` checks for a missing
    // caption, while the holder, buttons and card images are used without a check.
    type.Required("holder", &GiftBoxView::holder)
        .Required("continueBtn", &GiftBoxView::continueBtn)
        .Required("giftCard1", &GiftBoxView::giftCard1)
        .Required("giftCard2", &GiftBoxView::giftCard2)
        .Required("giftCard3", &GiftBoxView::giftCard3)
        .Required("giftBtn1", &GiftBoxView::giftBtn1)
        .Required("giftRvBtn1", &GiftBoxView::giftRvBtn1)
        .Required("giftBtn2", &GiftBoxView::giftBtn2)
        .Required("giftRvBtn2", &GiftBoxView::giftRvBtn2)
        .Required("giftBtn3", &GiftBoxView::giftBtn3)
        .Required("giftRvBtn3", &GiftBoxView::giftRvBtn3)
        .Field("giftCaption1", &GiftBoxView::giftCaption1)
        .Field("giftCaption2", &GiftBoxView::giftCaption2)
        .Field("giftCaption3", &GiftBoxView::giftCaption3);
}
