/*
 * Turns the moments of a fusion into captions, animator states and a switched object. The cues
 * keep no state and do not wait for what they start, so their timing is the caller's. HeroLab
 * gives Invite when the room is laid out and Mix when a pair is complete, and its ElectricityPower
 * routine then spaces out PowerUp, PowerDown, Announce and Leave.
 */
#include "lab/fusion/FusionShow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kits/LocalizationKit.h"

using namespace engine;

void FusionShow::Describe(TypeBuilder<FusionShow>& type) {
    type.Required("_labView", &FusionShow::_labView)
        .Required("topViewCanvasAnim", &FusionShow::topViewCanvasAnim)
        .Required("smallTxt", &FusionShow::smallTxt)
        .Required("bigTxt", &FusionShow::bigTxt)
        .Required("electricity", &FusionShow::electricity)
        .Required("bgAnim", &FusionShow::bgAnim)
        .Required("rayCannonR", &FusionShow::rayCannonR)
        .Required("rayCannonL", &FusionShow::rayCannonL)
        .Required("MixPanelHolder", &FusionShow::MixPanelHolder);
}

// These names must match the ones that Mix and PowerUp play. HeroLab calls this from OnValidate,
// so a renamed state shows up there and not in the middle of a fusion.
void FusionShow::RequireStates() const {
    bigTxt->GetObject().Require<Animator>().RequireState("Idle");
    MixPanelHolder->RequireState("MixItems");
    topViewCanvasAnim->RequireState("Fade");
    bgAnim->RequireState("FadeInVignette");
    rayCannonL->RequireState("Shock");
    rayCannonR->RequireState("Shock");
}

void FusionShow::Invite() const {
    bigTxt->SetText(kits::Localized("FUSE_MATERIALS"));
}

void FusionShow::Mix() const {
    _labView->SetEnabled(false);
    bigTxt->Require<Animator>().Play("Idle");
    MixPanelHolder->Play("MixItems");
}

void FusionShow::PowerUp() const {
    topViewCanvasAnim->Play("Fade");
    bigTxt->SetText(kits::Localized("FUSING"));
    electricity->SetActive(true);
    bgAnim->Play("FadeInVignette");
    rayCannonL->Play("Shock");
    rayCannonR->Play("Shock");
}

void FusionShow::PowerDown() const {
    electricity->SetActive(false);
}

void FusionShow::Announce(const std::string& heroName) const {
    smallTxt->SetText(kits::Localized("HERO_CREATED"));
    bigTxt->SetText(heroName);
}

void FusionShow::Leave() const {
    bgAnim->SetTrigger("Exit");
}
