#pragma once

#include "screens/menu/MenuController.h"

namespace engine {
class Button;
class Slider;
} // namespace engine
class SettingsView;

/// The settings menu: the switches for haptics, sound and music, privacy, links, and a hidden way to the debug tools.
class SettingsController final : public MenuController {
public:
    static void Describe(engine::TypeBuilder<SettingsController>& type);

    /// Also applies the saved haptics switch.
    void Init();
    void OpenMenu() override;

    void RumbleButton();
    void SoundButton();
    void MusicButton();
    void TryRestorePurchases();

private:
    /// A slider that shows a saved switch.
    struct Toggle {
        const char* key = "";
        engine::Ref<engine::Slider> slider;
        engine::RoutineHandle slide;

        bool IsOn() const;
    };

    void OnCreate() override;

    void Bind(Toggle& toggle, engine::Ref<engine::Button> button, void (SettingsController::*press)());
    void Slide(Toggle& toggle, bool on);
    static engine::Routine LerpSlider(engine::Ref<engine::Slider> slider, float newVal);
    void RefreshPrivacyButton();
    void ShowPrivacy();
    void CountDebugTap();

    engine::Ref<SettingsView> view;
    Toggle rumble, sound, music;
    int debugClicks = 0;
    float clickTime = 0; ///< The real time at which this run of debug taps began; 0 for none.
};
