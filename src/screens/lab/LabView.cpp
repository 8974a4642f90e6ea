/*
 * Binds the lab screen's widgets, cameras and onboarding objects to their field names, so that
 * other code can reach them through the view.
 */
#include "screens/lab/LabView.h"

#include "engine/animation/Animator.h"
#include "lab/headquarters/HeroHQView.h"
#include "screens/lab/ButtonSide.h"

using namespace engine;

void LabView::Describe(TypeBuilder<LabView>& type) {
    // `freePlayButtons` is the one field not marked as required, so code that uses it should not
    // count on it being filled.
    type.Required("btnCardCollection", &LabView::btnCardCollection)
        .Required("btnHqUpgrade", &LabView::btnHqUpgrade)
        .Field("freePlayButtons", &LabView::freePlayButtons)
        .Required("hqProgressUI", &LabView::hqProgressUI)
        .Required("labCamera", &LabView::labCamera)
        .Required("bgCamera", &LabView::bgCamera)
        .Required("obHolder", &LabView::obHolder)
        .Required("handAnim", &LabView::handAnim)
        .Required("drHero", &LabView::drHero)
        .Required("obDrHeroLab", &LabView::obDrHeroLab)
        .Required("obDrHeroLab3", &LabView::obDrHeroLab3)
        .Required("obDrHeroLab4", &LabView::obDrHeroLab4);
}
