/*
 * Binds the widgets of the invasion popup to their field names, for `InvasionViewController` to
 * show, fill and hook up.
 */
#include "screens/invasion/InvasionView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void InvasionView::Describe(TypeBuilder<InvasionView>& type) {
    // Everything is marked as required because the controller uses these widgets without checking
    // for null. A hero slot needs its name, picture and button together, even when fewer than
    // three heroes are offered.
    type.Required("invasionHolder", &InvasionView::invasionHolder)
        .Required("invasionOffer", &InvasionView::invasionOffer)
        .Required("rvAccept", &InvasionView::rvAccept)
        .Required("nonRvAccept", &InvasionView::nonRvAccept)
        .Required("noThanksBtn", &InvasionView::noThanksBtn)
        .Required("heroChooser", &InvasionView::heroChooser)
        .Required("heroNameTxt1", &InvasionView::heroNameTxt1)
        .Required("heroNameTxt2", &InvasionView::heroNameTxt2)
        .Required("heroNameTxt3", &InvasionView::heroNameTxt3)
        .Required("heroImg1", &InvasionView::heroImg1)
        .Required("heroImg2", &InvasionView::heroImg2)
        .Required("heroImg3", &InvasionView::heroImg3)
        .Required("heroBtn1", &InvasionView::heroBtn1)
        .Required("heroBtn2", &InvasionView::heroBtn2)
        .Required("heroBtn3", &InvasionView::heroBtn3);
}
