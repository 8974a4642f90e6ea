/*
 * Drives the pointing hand and the talking guide through the onboarding. ShowCurrentStep reads the
 * saved step into obStep and sets up that step's hint; the event handlers then move the hand, hide
 * it or play the guide's next pose. The lab screen calls ShowCurrentStep again after menus close,
 * so fireGemAsked and fused remember how far the first fusion has come. Timers and routines run on
 * the owner.
 */
#include "screens/lab/OnboardingHints.h"

#include "battle/actors/Player.h"
#include "core/GameEvents.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "lab/fusion/HeroLab.h"
#include "screens/lab/ButtonSide.h"
#include "screens/lab/LabView.h"
#include "screens/shared/Controls.h"

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace {

// Seconds.
constexpr float LabIntroDelay = 0.5f;
constexpr float BattleIntroDelay = 0.75f;
constexpr float IntroLength = 1; // The guide then holds still.

// The action is taken by value so that the coroutine's frame keeps it alive while it waits for the
// press.
Routine AfterPress(std::function<void()> action) {
    co_await Until(&Input::PointerDown);
    action();
}

} // namespace

void OnboardingHints::ShowCurrentStep() {
    obStep = PrefsManager::GetObStep();
    Hide(view->obHolder);
    if (obStep == OnboardingStep::FirstFusion) {
        ShowFirstFusion();
    } else if (obStep == OnboardingStep::CardUpgrade) {
        ActivateUpgradeOb();
        Show(view->btnCardCollection);
    } else if (obStep == OnboardingStep::Headquarters) {
        Show(view->btnHqUpgrade);
        Show(view->btnHqUpgrade->NotificationIcon());
        PointHand("HQ");
    }
}

void OnboardingHints::ShowFirstFusion() {
    Ref<HeroLab>(FindFirst<HeroLab>())->SetUpdateHeroLab(false);
    Timers::After(owner, LabIntroDelay, [this] {
        // The player may pick the fire gem within the half second of delay; the guide would then
        // explain a fusion already made.
        if (!fused)
            PlayGuideIntro(view->obDrHeroLab);
    });
    // When the step is shown again after a menu closes, the hand resumes at the fire gem if that
    // was already asked for.
    PointHand(fireGemAsked ? "Fire" : "Eye");
}

void OnboardingHints::OnEyeSelected() {
    if (!Core::IsObDone())
        HideHand();
}

void OnboardingHints::ActivateFireGem() {
    if (Core::IsObDone() || obStep > OnboardingStep::FirstFusion)
        return;
    fireGemAsked = true;
    PointHand("Fire");
}

void OnboardingHints::OnFireGemSelected() {
    if (Core::IsObDone())
        return;
    fused = true;
    HideHand();
    Hide(view->drHero);
    Hide(view->obDrHeroLab);
}

void OnboardingHints::OnTransitionToBattle() {
    if (obStep == OnboardingStep::FirstFusion && !Core::IsObDone())
        Timers::After(owner, BattleIntroDelay, [this] { PlayBattleIntro(); });
}

void OnboardingHints::PlayBattleIntro() {
    // Auto attack stays off until the first press, so the fight does not go on while the guide
    // explains it.
    Player::Instance->SetCanAutoAttack(false);
    PlayGuideIntro(view->obDrHeroLab3);
    AtFirstPress([this] {
        Player::Instance->SetCanAutoAttack(true);
        Hide(view->drHero);
    });
}

void OnboardingHints::ActivateUpgradeOb() {
    if (Settings::GetFlag(Strings::Prefs::UpgradeOb))
        return;
    // A repeated step must not subscribe twice, or one opening of the collection would start the
    // intro twice.
    if (!collectionIntro.IsActive()) {
        const auto opened = GameEvents::Receive<GameEvents::ObEvents::CollectionOpen>();
        collectionIntro = opened.Subscribe(owner, [this] { OnObCollectionOpen(); });
    }
    PointHand("Collection");
}

void OnboardingHints::OnObCollectionOpen() {
    HideHand();
    PlayGuideIntro(view->obDrHeroLab4);
    AtFirstPress([this] {
        Hide(view->obDrHeroLab4);
        Hide(view->drHero);
    });
}

void OnboardingHints::PointHand(const std::string& trigger) {
    Show(view->obHolder);
    view->handAnim->Rebind();
    view->handAnim->SetTrigger(trigger);
}

void OnboardingHints::HideHand() {
    view->handAnim->Rebind();
    Hide(view->obHolder);
}

void OnboardingHints::PlayGuideIntro(Ref<SceneObject> pose) {
    Show(view->drHero);
    Show(pose);
    const Ref<Animator> animator = pose->Get<Animator>();
    animator->SetSpeed(1);
    animator->Play("OB_Intro");
    // Cancels the previous freeze. If a pose were replayed after 0.6 seconds, the old timer would
    // stop it only 0.4 seconds into the new run.
    freeze.Dispose();
    freeze = Timers::After(owner, IntroLength, [animator] { animator->SetSpeed(0); });
}

void OnboardingHints::AtFirstPress(std::function<void()> action) {
    owner.StartRoutine(AfterPress(std::move(action)));
}
