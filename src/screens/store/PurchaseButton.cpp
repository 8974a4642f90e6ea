/*
 * Registers the four widgets of a store row, all required, so a row cannot be described with its
 * icon, name, button or price left out.
 */
#include "screens/store/PurchaseButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void PurchaseButton::Describe(TypeBuilder<PurchaseButton>& type) {
    type.Required("purchaseIcon", &PurchaseButton::purchaseIcon)
        .Required("purchaseNameTxt", &PurchaseButton::purchaseNameTxt)
        .Required("purchaseBtn", &PurchaseButton::purchaseBtn)
        .Required("priceTxt", &PurchaseButton::priceTxt);
}
