/*
 * Runs the menu over the fusion lab by turning bus messages into changes of its widgets and of the
 * onboarding's hints. Init subscribes, opens the menu and refreshes it; later, the closing of a
 * menu refreshes it again, and the headquarters menu also switches the lab's cameras and widgets
 * off and on. The HeroCreated message sets heroCreated, which is not cleared here, so later
 * refreshes bring back neither the side buttons nor the current hint. The shuffle offer goes
 * through a rewarded ad and ends in a ShuffleMaterials message.
 */
#include "screens/lab/LabViewController.h"

#include "core/GameEvents.h"
#include "core/progress/Core.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "lab/cards/CardInventoryController.h"
#include "lab/headquarters/HeroHQView.h"
#include "lab/headquarters/HeroHqController.h"
#include "screens/lab/ButtonSide.h"
#include "screens/lab/LabView.h"
#include "screens/shared/Controls.h"
#include "screens/shared/DirectRewardedAd.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace GameEvents;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr char MaterialShufflesKey[] = "MaterialShuffles";
constexpr int BadgeDelayFrames = 2;

// The control's path below the lab view is appended to the fixed prefix, so "Button Settings" is
// reported as "UIGroup/LabCanvas/Main Lab View/Button Settings".
void ReportLabPress(const std::string& control) {
    ReportPress("UIGroup/LabCanvas/Main Lab View/" + control);
}

// Null gives false, since a dynamic_cast of a null pointer yields null.
bool IsHeadquarters(const MenuController* menu) {
    return dynamic_cast<const HeroHqController*>(menu) != nullptr;
}

} // namespace

void LabViewController::Describe(TypeBuilder<LabViewController>& type) {
    type.Extends<MenuController>()
        .Required("view", &LabViewController::view)
        .Operation("TryShuffleMaterials", &LabViewController::TryShuffleMaterials)
        .Operation("OnClickSettingsButton", &LabViewController::OnClickSettingsButton)
        .Operation("OnClickNoAdButton", &LabViewController::OnClickNoAdButton);
}

// OpenMenu and CloseMenu work on the view set here, and UpdateHQProgressUI reads the controller
// found here, so both must be in place before OnStart and Init.
void LabViewController::OnCreate() {
    SetMenuView(view->GetObject());
    heroHqController = FindFirst<HeroHqController>();
}

void LabViewController::OnStart() {
    OnTap(view->btnCardCollection->GetButton(), *this, [] { ReportLabPress("Side Menu Buttons/Button Collection"); });
    OnTap(view->btnHqUpgrade->GetButton(), *this, [] { ReportLabPress("Side Menu Buttons/Button HQ Upgrade"); });
    UpdateHQProgressUI();
}

// The order matters. Subscribing first lets the screen hear its own opening, and the refresh needs
// the menu on the open list already: IsOnlyMenu would otherwise be false and the onboarding's step
// would not be shown.
void LabViewController::Init() {
    SubscribeToGameEvents();
    OpenMenu();
    RefreshLabViewStatus();
}

void LabViewController::SubscribeToGameEvents() {
    Receive<HeroCreated>().Subscribe(*this, [this] {
        heroCreated = true;
        ToggleSideMenuButtons(false);
    });
    Receive<TransitionToBattleLab>().Subscribe(*this, [this] {
        hints.OnTransitionToBattle();
        CloseMenu();
    });
    Receive<ObEvents::EyeSelected>().Subscribe(*this, [this] { hints.OnEyeSelected(); });
    Receive<ObEvents::FireGemSelected>().Subscribe(*this, [this] { hints.OnFireGemSelected(); });
    Receive<ObEvents::ActivateFireGem>().Subscribe(*this, [this] { hints.ActivateFireGem(); });
    Receive<UIEvents::CloseMenu>().Subscribe(
        *this, [this](const UIEvents::CloseMenu& message) { OnMenuClosed(message.MenuController.Get()); });
    Receive<UIEvents::OpenMenu>().Subscribe(
        *this, [this](const UIEvents::OpenMenu& message) { OnMenuOpened(message.MenuController.Get()); });
}

// During the onboarding, any menu that opens takes the hand away; afterwards only the headquarters
// does.
void LabViewController::OnMenuOpened(const MenuController* menu) {
    if (!Core::IsObDone() || IsHeadquarters(menu))
        Hide(view->obHolder);
    if (IsHeadquarters(menu))
        ShowLab(false);
}

void LabViewController::OnMenuClosed(const MenuController* menu) {
    if (IsHeadquarters(menu))
        ShowLab(true);
    // This also runs for the lab's own closing. CloseMenu takes the menu off the list before it
    // publishes, so after a single opening IsOnlyMenu is false and no hint comes back.
    RefreshLabViewStatus();
}

void LabViewController::ShowLab(bool shown) {
    Show(view->labCamera, shown);
    Show(view->bgCamera, shown);
    Show(view, shown);
    Show(view->hqProgressUI, shown);
}

void LabViewController::RefreshLabViewStatus() {
    UpdateHQProgressUI();
    // Must come before ShowCurrentStep: during the onboarding this hides both side buttons, and
    // the step then shows again the one it needs.
    ToggleSideMenuButtons(Core::IsObDone() && !heroCreated);
    Timers::AfterFrames(*this, BadgeDelayFrames, [this] { RefreshNotificationIcons(); });
    if (!Core::IsObDone() && IsOnlyMenu(this) && !heroCreated)
        hints.ShowCurrentStep();
}

void LabViewController::UpdateHQProgressUI() {
    view->hqProgressUI->Show(heroHqController->GetProgressBarFillPct(), heroHqController->CurrentHqIndex());
}

void LabViewController::ToggleSideMenuButtons(bool state) {
    Show(view->btnHqUpgrade, state);
    Show(view->btnCardCollection, state);
    for (const Ref<SceneObject>& button : view->freePlayButtons)
        Show(button, state);
}

void LabViewController::RefreshNotificationIcons() {
    const Ref<CardInventoryController> cards = FindFirst<CardInventoryController>();
    Show(view->btnHqUpgrade->NotificationIcon(), heroHqController->IsHqUpgradeAvailable());
    Show(view->btnCardCollection->NotificationIcon(), cards->IsCardUpgradeAvailable());
}

void LabViewController::TryShuffleMaterials() {
    Vibrations::LightVibration();
    Log::Info("A rewarded ad was requested from the lab");
    const auto logFailure = [](const std::string& adUnitId, const std::string& errorName) {
        Log::Error("Failed To Display Rewarded Ad :: Error = " + errorName + " :: Ad Unit ID = " + adUnitId);
    };
    DirectRewardedAd::Show(*this, "Shuffle Materials",
                           {.rewarded = [this] { ShuffleMaterials(true); }, .failed = logFailure});
}

void LabViewController::ShuffleMaterials(bool watchedAd) {
    if (!watchedAd)
        return;
    // The count goes up by one per rewarded ad, 4 to 5 for example, and stays at the largest int
    // instead of overflowing.
    Settings::SetInt(MaterialShufflesKey, SaturatingAdd(Settings::GetInt(MaterialShufflesKey), 1));
    Publish(GameEvents::ShuffleMaterials{});
}

void LabViewController::OnClickSettingsButton() {
    ReportLabPress("Button Settings");
}

void LabViewController::OnClickNoAdButton() {
    ReportLabPress("No Ad Button");
}
