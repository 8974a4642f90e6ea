/*
 * Connects the settings menu's widgets to saved flags, haptics, audio events and the consent flow.
 * OnCreate pairs each switch's key with its slider, and Init then sets the sliders and binds the
 * taps, so it must come after OnCreate. A tap on a switch reads the saved flag, takes its
 * opposite, slides the slider and applies the new state. Haptics are saved here, while sound and
 * music are only published as events. Optional widgets are tested before they are bound.
 */
#include "screens/settings/SettingsController.h"

#include "core/GameEvents.h"
#include "core/progress/Strings.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/time/Blend.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/BrowserKit.h"
#include "kits/MediationKit.h"
#include "screens/settings/SettingsView.h"
#include "screens/shared/Controls.h"
#include "services/KestroPurchasing.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameEvents;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr float SlideSeconds = 0.1f;
constexpr int DebugTaps = 15;
constexpr float DebugTapSeconds = 5;

void ReportSettingsPress(const std::string& control) {
    ReportPress("UIGroup/LabCanvas/Main Lab View/SettingsView/Window/" + control);
}

void ReportToggle(const std::string& name, const std::string& control, bool on) {
    kits::Analytics().Design(fmt::format("SettingsToggle:{}:{}", name, on ? "ON" : "OFF"));
    ReportSettingsPress("SettingsHolder/" + control);
}

} // namespace

// A switch that was never saved counts as on.
bool SettingsController::Toggle::IsOn() const {
    return Settings::GetFlag(key, true);
}

void SettingsController::Describe(TypeBuilder<SettingsController>& type) {
    type.Extends<MenuController>()
        .Required("view", &SettingsController::view)
        .Operation("TryRestorePurchases", &SettingsController::TryRestorePurchases);
}

void SettingsController::OnCreate() {
    SetMenuView(view->GetObject());
    rumble = {"Rumble", view->RumbleToggle()};
    sound = {Strings::Prefs::EffectsVolume, view->SoundToggle()};
    music = {Strings::Prefs::MusicVolume, view->MusicToggle()};
}

// OnTap replaces this object's earlier handler, so running Init again does not make a tap act
// twice.
void SettingsController::Init() {
    Hide(view->DeltaUserIdTxt());
    Hide(view->RestoreBtn());
    RefreshPrivacyButton();

    // With no rumble slider in the view, the saved switch is not applied.
    if (rumble.slider)
        Vibrations::SetHapticsActive(rumble.IsOn());
    Bind(rumble, view->RumbleBtn(), &SettingsController::RumbleButton);
    Bind(sound, view->SoundBtn(), &SettingsController::SoundButton);
    Bind(music, view->MusicBtn(), &SettingsController::MusicButton);

    // This handler only reports the press; it does not close the menu.
    OnTap(view->BtnClose(), *this, [] { ReportSettingsPress("CloseBtn"); });
    if (view->MediationDebugger())
        OnTap(view->MediationDebugger(), *this, [] { kits::Mediation().ShowDebugger(); });
    if (view->PrivacyBtn())
        OnTap(view->PrivacyBtn(), *this, [this] { ShowPrivacy(); });
    if (view->DebugTrigger())
        OnTap(view->DebugTrigger(), *this, [this] { CountDebugTap(); });
    // The address is copied into the handler, which outlives the loop's reference.
    for (const LinkButton& link : view->Links())
        OnTap(link.button, *this, [address = link.address] { kits::Browser().Open(address); });
}

// Testing the slider is enough: SettingsView::OnValidate refuses a slider without its button.
// bind_front turns the member function into a call with no arguments on this object.
void SettingsController::Bind(Toggle& toggle, Ref<Button> button, void (SettingsController::*press)()) {
    if (!toggle.slider)
        return;
    toggle.slider->SetValue(toggle.IsOn() ? 1 : 0);
    OnTap(button, *this, std::bind_front(press, this));
}

// The consent type is looked up again at each opening, since it may have changed after Init.
void SettingsController::OpenMenu() {
    kits::Analytics().Design("OpenGameMenu:SettingsMenu");
    MenuController::OpenMenu();
    Log::Info("SHOW PRIVACY CHECKED");
    RefreshPrivacyButton();
    Log::Info("Status: " + EnumName(kits::Mediation().GetConsentFlowType()));
}

// The new state is worked out before anything is saved, because IsOn reads the saved flag. Haptics
// are switched before the vibration is asked for, so turning them on can be felt at once and
// turning them off stays still.
void SettingsController::RumbleButton() {
    const bool on = !rumble.IsOn();
    Slide(rumble, on);
    ReportToggle("Rumble", "Vibration/Vibrations Button", on);
    Vibrations::SetHapticsActive(on);
    Vibrations::MediumVibration();
    Settings::SetFlag(rumble.key, on);
}

// The audio manager saves the next two switches when it hears of them.

void SettingsController::SoundButton() {
    // Read before the event is published: its listener saves the flag, and IsOn would then give
    // the new state.
    const bool on = !sound.IsOn();
    Vibrations::LightVibration();
    ReportToggle("Sound", "SFX/Sounds Button", on);
    Slide(sound, on);
    if (on)
        Publish(UnmuteEffect{});
    else
        Publish(MuteEffect{});
}

void SettingsController::MusicButton() {
    const bool on = !music.IsOn();
    Vibrations::LightVibration();
    Slide(music, on);
    ReportToggle("Music", "Music/Music Button", on);
    if (on)
        Publish(UnmuteMusic{});
    else
        Publish(MuteMusic{});
}

// A second tap within the 0.1 seconds stops the first slide, or two routines would set the same
// slider. The new slide begins wherever the old one left it.
void SettingsController::Slide(Toggle& toggle, bool on) {
    toggle.slide.Stop();
    toggle.slide = StartRoutine(LerpSlider(toggle.slider, on ? 1 : 0));
}

// The slider is taken by value, so it lives in the routine's frame, where the lambda can refer to
// it across the wait.
Routine SettingsController::LerpSlider(Ref<Slider> slider, float newVal) {
    const float from = slider->Value();
    co_await Blend(SlideSeconds, [&](float t) { slider->SetValue(std::lerp(from, newVal, t)); });
}

void SettingsController::TryRestorePurchases() {
    ReportSettingsPress("RestoreBtn");
    KestroLibrary::KestroPurchasing::Instance->RestorePurchases();
}

// The button is shown only for the Detailed consent flow, and a view without the button is left
// alone.
void SettingsController::RefreshPrivacyButton() {
    if (view->PrivacyBtn())
        Show(view->PrivacyBtn(), kits::Mediation().GetConsentFlowType() == kits::ConsentFlowType::Detailed);
}

void SettingsController::ShowPrivacy() {
    ReportSettingsPress("PrivacyBtn");
    Settings::SetFlag("DirectToDataControl");
    kits::Mediation().ShowConsentFlow(*this, [](const std::optional<kits::ConsentError>& error) {
        Log::Info(error ? fmt::format("{} ERROR CODE: {}", error->message, error->code)
                        : "The consent flow is showing");
    });
}

// The first tap sets clickTime and counts as 1, so the 15th tap less than 5 seconds after it opens
// the debug tools. A tap that comes 5 seconds or more after the first only clears the run and is
// not counted; the next one begins a new run.
void SettingsController::CountDebugTap() {
    if (clickTime == 0)
        clickTime = Time::RealNow();
    if (Time::RealNow() - clickTime >= DebugTapSeconds) {
        debugClicks = 0;
        clickTime = 0;
    } else if (++debugClicks >= DebugTaps) {
        Vibrations::SuccessVibration();
        Publish(DebugMode{});
        Show(view->DebugHolder());
    }
}
