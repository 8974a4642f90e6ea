/*
 * Runs the headquarters menu and keeps the index of the current headquarters in the chain.
 * Creation restores the saved index and steps past those already bought out; the start initialises
 * the current one and draws its progress. Opening the menu puts the scene in order, shows the
 * buttons on sale and, until it has been completed, starts the onboarding. Each UpgradeHQ event
 * redraws the progress, and a full headquarters slides out while the next slides in. Difficulty is
 * read from the drawn bar, so the bar has to be updated first.
 */
#include "lab/headquarters/HeroHqController.h"

#include "core/GameEvents.h"
#include "core/StartOrder.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeadquartersConfig.h"
#include "core/progress/Core.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Blend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/PublisherKit.h"
#include "lab/headquarters/HeroHQView.h"
#include "screens/lab/LabViewController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {

constexpr char CurrentHqKey[] = "CurrentHq";
constexpr char HqProgressKey[] = "HqProgress";
constexpr int DifficultiesInHq = 4;
constexpr float FillToMoveOn = 0.99f;
constexpr float SlideSeconds = 0.3f;
constexpr float ToastSeconds = 3.75f;
constexpr float ProfessorIntroSeconds = 1;
constexpr float OnboardingFarewellSeconds = 5;

Routine Slide(Ref<Headquarter> variant, Vec3 target, bool keepActive) {
    const Vec3 start = variant->GetTransform().Position();
    co_await Blend(SlideSeconds, [&](float t) { variant->GetTransform().SetPosition(Lerp(start, target, t)); });
    // Runs only once the slide has ended, so a headquarters on its way out stays visible until it
    // reaches its target.
    variant->GetObject().SetActive(keepActive);
}

// Compares saved levels with the price lists instead of asking the Headquarter, whose UpgradeCount
// is still 0 before Init.
bool IsFull(HeadQuarterType hqType, const HeadquartersConfig& config) {
    int bought = 0;
    for (const HQUpgradeType track : EnumValues<HQUpgradeType>()) {
        const HqUpgradeTypeCosts* prices = config.FindCosts(hqType, track);
        const int levels = prices ? static_cast<int>(prices->Costs().size()) : 0;
        if (PrefsManager::GetHQUpgradeLevel(hqType, track) < levels)
            return false;
        bought += levels;
    }
    // A headquarters without any prices counts as not full, so it is not skipped as bought out.
    return bought > 0;
}

} // namespace

void HeroHqController::Describe(TypeBuilder<HeroHqController>& type) {
    type.Extends<MenuController>()
        .Order(StartOrder::Headquarters)
        .Required("view", &HeroHqController::view)
        .Required("hqProgressUI", &HeroHqController::hqProgressUI)
        .Required("mainPos", &HeroHqController::mainPos)
        .Required("rightPos", &HeroHqController::rightPos)
        .Required("leftPos", &HeroHqController::leftPos)
        .Required("hqVariants", &HeroHqController::hqVariants)
        .Required("toastHolder", &HeroHqController::toastHolder)
        .Required("toastNameTxt", &HeroHqController::toastNameTxt);
}

HeroHqController& HeroHqController::InScene() {
    return *Ref(FindFirst<HeroHqController>());
}

HeadQuarterType HeroHqController::CurrentHqType() {
    return InScene().CurrentHQ()->HqType();
}

void HeroHqController::OnValidate() {
    // The clamp in OnCreate and the indexing in CurrentHQ both rely on at least one entry.
    if (hqVariants.empty())
        throw std::invalid_argument("hqVariants needs at least one headquarters");
}

void HeroHqController::OnCreate() {
    SetMenuView(view->GetObject());
    labViewController = FindFirst<LabViewController>();
    // A saved index outside the list is pulled back into it: with 3 headquarters, 9 becomes 2.
    currentHqIndex = std::clamp(Settings::GetInt(CurrentHqKey), 0, static_cast<int>(hqVariants.size()) - 1);
    hqConfig = ConfigLibrary::Instance->GetConfigByType<HeadquartersConfig>();
    // Only a purchase moves on, so a damaged index must not put the player back where nothing is left to buy.
    while (NextHQ() && IsFull(CurrentHQ()->HqType(), *hqConfig))
        Settings::SetInt(CurrentHqKey, ++currentHqIndex);
}

void HeroHqController::OnStart() {
    SubscribeToGameEvents();
    const std::vector<HeadquarterData>& entries = hqConfig->HqData();
    // The configured name is used while the config has an entry at this index; past its end the
    // headquarters' own name stands in.
    view->HqName()->SetText(currentHqIndex < std::ssize(entries) ? entries[currentHqIndex].HqName()
                                                                 : CurrentHQ()->DisplayName());
    view->GetObject().SetActive(false);
    view->HqCamera()->GetObject().SetActive(false);
    // Only the current headquarters is initialised here; a later one gets its Init when the player
    // moves on to it. The progress comes after, because the level total is 0 until Init.
    CurrentHQ()->Init();
    RefreshProgress();
}

void HeroHqController::SubscribeToGameEvents() {
    GameEvents::Receive<GameEvents::UpgradeHQ>().Subscribe(*this, [this] { OnUpgrade(); });
}

Ref<Headquarter> HeroHqController::CurrentHQ() const {
    return hqVariants[currentHqIndex];
}

Ref<Headquarter> HeroHqController::NextHQ() const {
    return currentHqIndex + 1 < std::ssize(hqVariants) ? hqVariants[currentHqIndex + 1] : nullptr;
}

float HeroHqController::GetProgressBarFillPct() const {
    const int total = CurrentHQ()->UpgradeCount();
    // The check for 0 avoids a division by zero when there are no levels to buy.
    return total == 0 ? 0 : static_cast<float>(CurrentHQ()->GetCurrentUpgrades()) / static_cast<float>(total);
}

bool HeroHqController::IsHqUpgradeAvailable() const {
    return CurrentHQ()->IsUpgradeAvailable();
}

int HeroHqController::GetLocalHqDifficulty() const {
    // A fill of 0.6 gives 2.4, rounded down to 2; only a full bar gives 4.
    return FloorToInt(hqProgressUI->ProgressImg()->FillAmount() * DifficultiesInHq);
}

int HeroHqController::GetGlobalHqDifficulty() const {
    // At index 2 with a local difficulty of 1 this is 1 + 4 * 2 = 9. A full headquarters and an
    // empty next one give the same value, so moving on causes no jump.
    return GetLocalHqDifficulty() + DifficultiesInHq * currentHqIndex;
}

void HeroHqController::UpdateHqProgressBar() {
    const float fill = GetProgressBarFillPct();
    hqProgressUI->Show(fill, currentHqIndex);
    Settings::SetFloat(HqProgressKey, fill);
    PrefsManager::SetCurrentHQLevel(static_cast<int>(CurrentHQ()->HqType()));
    Log::Info(fmt::format("Current HQ Progress: {}", fill));
}

void HeroHqController::RefreshProgress() {
    // The difficulty is worked out from the bar's fill, so drawing the bar has to come first.
    UpdateHqProgressBar();
    globalHqDifficulty = GetGlobalHqDifficulty();
}

void HeroHqController::ShowNotification(bool shown) const {
    view->TextNotification()->GetObject().SetActive(shown);
}

void HeroHqController::OpenMenu() {
    MenuController::OpenMenu();
    view->ObViews()->SetActive(false);
    view->HqCamera()->GetObject().SetActive(true);
    ShowNotification(Core::IsObDone() && IsHqUpgradeAvailable());
    // The current headquarters has to be active and in place again before its buttons are shown.
    Settle();
    CurrentHQ()->Activate();
    RefreshProgress();
    hqOnboardingDone = Settings::GetFlag(Strings::Prefs::HQOnboarding);
    if (!hqOnboardingDone)
        StartRoutine(TeachFirstUpgrade());
}

void HeroHqController::CloseMenu() {
    view->HqCamera()->GetObject().SetActive(false);
    kits::Publisher().UiInteraction("Button Back", "UIGroup/HQCanvas/HeroHqView/Button Back");
    // Stops a running toast, slide or lesson midway. The next OpenMenu tidies up through Settle,
    // and starts the lesson afresh if the onboarding is still not done.
    StopAllRoutines();
    MenuController::CloseMenu();
}

void HeroHqController::Settle() {
    toastHolder->SetActive(false);
    for (const Ref<Headquarter>& variant : hqVariants)
        variant->GetObject().SetActive(variant == CurrentHQ());
    CurrentHQ()->GetTransform().SetPosition(mainPos->Position());
}

void HeroHqController::OnUpgrade() {
    if (!hqOnboardingDone)
        FinishOnboarding();
    // With 12 levels, 11 bought give about 0.92 and the player stays; 12 give 1 and the next
    // headquarters comes. After the last one NextHQ is null, so it stays in place. The refresh
    // below then describes whichever headquarters is current.
    if (GetProgressBarFillPct() >= FillToMoveOn && NextHQ())
        MoveOn();
    RefreshProgress();
    ShowNotification(IsHqUpgradeAvailable());
}

Routine HeroHqController::TeachFirstUpgrade() {
    view->ObViews()->SetActive(true);
    view->OBDrHero()->SetActive(true);
    const Ref<Animator> professor = view->OBDrHero()->Require<Animator>();
    // An earlier run of this lesson may have left the animator frozen at speed 0.
    professor->SetSpeed(1);
    professor->Play("OB_Intro");
    view->ObHolder()->SetActive(true);
    view->ObHandAnimator()->SetTrigger("Press");

    co_await Seconds(ProfessorIntroSeconds);
    // Holds the professor in the pose reached after one second until the player presses.
    professor->SetSpeed(0);
    // The pointer is looked at from the next frame on, so a press in the frame that ends the intro
    // does not dismiss him.
    co_await NextFrame();
    co_await Until(&Input::PointerDown);
    view->OBDrHero()->SetActive(false);
}

void HeroHqController::FinishOnboarding() {
    view->OBViewUpgradeHQText()->SetActive(true);
    view->ObHolder()->SetActive(false);
    Settings::SetFlag(Strings::Prefs::HQOnboarding);
    Core::CompleteOb();
    kits::Analytics().Design("OnBoarding:End", Time::Now());
    // The closing text stays up for five seconds. The notification is judged when the timer fires,
    // since the player may have bought more by then.
    Timers::After(*this, OnboardingFarewellSeconds, [this] {
        view->ObViews()->SetActive(false);
        ShowNotification(IsHqUpgradeAvailable());
    });
}

void HeroHqController::MoveOn() {
    // The toast names the headquarters just completed, so its name is taken before the scroll
    // changes the index.
    StartRoutine(ShowToast(CurrentHQ()->DisplayName()));
    ScrollToNextHq();
    GameEvents::Publish(GameEvents::BattleLabUpgraded{});
    // Has to follow the scroll, which advances the index; saved earlier, it would bring the player
    // back to the old headquarters.
    Settings::SetInt(CurrentHqKey, currentHqIndex);
    PrefsManager::SetCurrentHQLevel(static_cast<int>(CurrentHQ()->HqType()));
}

Routine HeroHqController::ShowToast(std::string name) {
    toastNameTxt->SetText(name);
    toastHolder->SetActive(true);
    co_await Seconds(ToastSeconds);
    toastHolder->SetActive(false);
}

// Needs a next headquarters, which OnUpgrade checks before moving on. Until the index is advanced
// below, CurrentHQ is still the one leaving.
void HeroHqController::ScrollToNextHq() {
    StartRoutine(Slide(CurrentHQ(), leftPos->Position(), false));
    CurrentHQ()->DeactivateButtonHolder();

    Headquarter& next = *NextHQ();
    next.GetObject().SetActive(true);
    next.GetTransform().SetPosition(rightPos->Position());
    // Still draws the headquarters that is leaving; the new one's progress follows in OnUpgrade,
    // after its Init.
    UpdateHqProgressBar();
    StartRoutine(Slide(next, mainPos->Position(), true));

    ++currentHqIndex;
    // Init fills the button list that Activate goes through, so the order matters.
    next.Init();
    next.Activate();
    view->HqName()->SetText(next.DisplayName());
}
