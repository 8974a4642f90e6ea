/*
 * Decides once, at the start of the scene, whether an invasion is due, and if so opens the offer.
 * Accepting swaps the offer for a chooser with a random few of the owned heroes, and the first
 * hero tapped is published together with the move to the battle lab. While the offer is up, the
 * lab takes no taps.
 */
#include "screens/invasion/InvasionViewController.h"

#include "core/GameEvents.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/fusion/HeroLab.h"
#include "library/Collections.h"
#include "screens/invasion/InvasionView.h"
#include "screens/shared/Controls.h"
#include "screens/shared/HeroPool.h"

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr int LevelsBeforeInvasions = 4;
constexpr int LevelsBetweenInvasions = 3;
// During onboarding the third slot stays hidden, however many heroes are owned.
constexpr std::size_t OnboardingChoices = 2;

struct HeroSlot {
    Ref<Text> name;
    Ref<Image> picture;
    Ref<Button> button;
};

bool IsInvasionDue() {
    // Until onboarding is done, its step alone decides and the cleared levels do not count.
    if (!Core::IsObDone())
        return PrefsManager::GetObStep() == OnboardingStep::Invasion;
    const int cleared = PrefsManager::GetTotalClearedLevels();
    // The first invasion comes at 6 cleared levels, then at 9 and 12: 3 is below the minimum, and
    // 4 and 5 are not multiples of three.
    return cleared >= LevelsBeforeInvasions && cleared % LevelsBetweenInvasions == 0;
}

void LetLabTakeTaps(bool on) {
    Ref<HeroLab>(FindFirst<HeroLab>())->SetUpdateHeroLab(on);
}

} // namespace

void InvasionViewController::Describe(TypeBuilder<InvasionViewController>& type) {
    type.Required("view", &InvasionViewController::view);
}

void InvasionViewController::OnStart() {
    Hide(view->NoThanksBtn());
    Hide(view->RvAccept());
    // Without an owned hero the chooser would have no slot to tap.
    if (IsInvasionDue() && !HeroPool::Catalogue().GetOwnedHeroes().empty()) {
        GameEvents::Publish(GameEvents::InvasionInterstitial{});
        OpenInvasionOffer();
    }
    OnTap(view->NonRvAccept(), *this, [this] { OpenHeroChooser(); });
    OnTap(view->NoThanksBtn(), *this, [this] { DeactivateInvasionOffer(); });
}

void InvasionViewController::OpenInvasionOffer() {
    LetLabTakeTaps(false);
    GameEvents::Publish(GameEvents::InvasionActive{true});
    Show(view->InvasionHolder());
    Show(view->InvasionOffer());
    Hide(view->HeroChooser());
    Show(view->NonRvAccept());
    invasionOfferOpened = true;
}

// Undoes `OpenInvasionOffer`, but leaves `invasionOfferOpened` set.
void InvasionViewController::DeactivateInvasionOffer() {
    GameEvents::Publish(GameEvents::InvasionActive{false});
    LetLabTakeTaps(true);
    Hide(view->InvasionHolder());
}

void InvasionViewController::OpenHeroChooser() {
    const std::array slots{HeroSlot{view->HeroNameTxt1(), view->HeroImg1(), view->HeroBtn1()},
                           HeroSlot{view->HeroNameTxt2(), view->HeroImg2(), view->HeroBtn2()},
                           HeroSlot{view->HeroNameTxt3(), view->HeroImg3(), view->HeroBtn3()}};
    HeroList owned = HeroPool::Catalogue().GetOwnedHeroes();
    KestroLibrary::Collections::Shuffle(owned);
    // One owned hero fills one slot; five fill three, or two during onboarding.
    const std::size_t offered = std::min(owned.size(), Core::IsObDone() ? slots.size() : OnboardingChoices);

    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].button->GetObject().Parent()->SetActive(i < offered);
    for (std::size_t i = 0; i < offered; ++i) {
        const Ref<HeroData> hero = owned[i];
        slots[i].name->SetText(hero->DisplayName());
        slots[i].picture->SetSprite(hero->HeroCard());
        // The handler keeps its own `Ref`, as the loop's variable is gone by the time of the tap.
        OnTap(slots[i].button, *this, [this, hero] { ChooseHero(*hero); });
    }
    Hide(view->InvasionOffer());
    Show(view->HeroChooser());
}

void InvasionViewController::ChooseHero(HeroData& hero) {
    // A quick tap on a second hero must not publish another choice.
    if (!heroChosen.Take())
        return;
    Hide(view->InvasionHolder());
    GameEvents::Publish(GameEvents::HeroCreated{hero});
    GameEvents::Publish(GameEvents::TransitionToBattleLab{true});
}
