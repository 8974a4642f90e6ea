/*
 * Registers the store's widgets. Only holder and _closeButton are optional, so code that uses
 * either must first test that it is set; the gift's and the rows' widgets are required.
 */
#include "screens/store/StoreView.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

void StoreView::Describe(TypeBuilder<StoreView>& type) {
    type.Field("holder", &StoreView::holder)
        .Required("freeCoinsBtn", &StoreView::freeCoinsBtn)
        .Required("coinsTxtHolder", &StoreView::coinsTxtHolder)
        .Required("freeCoinsTxt", &StoreView::freeCoinsTxt)
        .Required("timerTxtHolder", &StoreView::timerTxtHolder)
        .Required("timerTxt", &StoreView::timerTxt)
        .Required("contentHolder", &StoreView::contentHolder)
        .Field("_closeButton", &StoreView::_closeButton);
}
