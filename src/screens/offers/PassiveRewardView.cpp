/*
 * Registers the popup's six widgets, all of them required, which is why PassiveRewardController
 * uses them with no test for null. Show and Hide switch only the root, bg.
 */
#include "screens/offers/PassiveRewardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/shared/TimingMiniGame.h"

using namespace engine;

void PassiveRewardView::Describe(TypeBuilder<PassiveRewardView>& type) {
    type.Required("bg", &PassiveRewardView::bg)
        .Required("btnNoThanks", &PassiveRewardView::btnNoThanks)
        .Required("multBtn", &PassiveRewardView::multBtn)
        .Required("earningTxt", &PassiveRewardView::earningTxt)
        .Required("multiPlierTxt", &PassiveRewardView::multiPlierTxt)
        .Required("miniGame", &PassiveRewardView::miniGame);
}
