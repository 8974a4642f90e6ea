#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

/// A button that opens a web page.
struct LinkButton {
    static void Describe(engine::TypeBuilder<LinkButton>& type);

    engine::Ref<engine::Button> button;
    std::string address;
};

/// The settings menu's widgets. A switch is a slider with a button over it, and may be left out.
class SettingsView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsView>& type);

    const std::vector<LinkButton>& Links() const { return links; }
    engine::Ref<engine::Slider> RumbleToggle() const { return rumbleToggle; }
    engine::Ref<engine::Slider> SoundToggle() const { return soundToggle; }
    engine::Ref<engine::Slider> MusicToggle() const { return musicToggle; }
    engine::Ref<engine::Button> RumbleBtn() const { return rumbleBtn; }
    engine::Ref<engine::Button> SoundBtn() const { return soundBtn; }
    engine::Ref<engine::Button> MusicBtn() const { return musicBtn; }
    engine::Ref<engine::Text> DeltaUserIdTxt() const { return deltaUserIdTxt; }
    engine::Ref<engine::Button> RestoreBtn() const { return restoreBtn; }
    engine::Ref<engine::Button> PrivacyBtn() const { return privacyBtn; }
    engine::Ref<engine::Button> BtnClose() const { return btnClose; }
    engine::Ref<engine::Button> BtnOpen() const { return btnOpen; }
    engine::Ref<engine::Button> MediationDebugger() const { return mediationDebugger; }
    engine::Ref<engine::SceneObject> DebugHolder() const { return debugHolder; }
    engine::Ref<engine::Button> DebugTrigger() const { return debugTrigger; }

private:
    /// A toggle is its slider and its button: one given without the other is refused.
    void OnValidate() override;

    engine::Ref<engine::Slider> rumbleToggle, soundToggle, musicToggle;
    engine::Ref<engine::Button> rumbleBtn, soundBtn, musicBtn;
    engine::Ref<engine::Text> deltaUserIdTxt;
    engine::Ref<engine::Button> restoreBtn, privacyBtn, btnClose, btnOpen;
    engine::Ref<engine::Button> mediationDebugger;
    engine::Ref<engine::SceneObject> debugHolder;
    engine::Ref<engine::Button> debugTrigger; ///< Many quick taps on it reveal `debugHolder`.
    std::vector<LinkButton> links;            ///< The publisher's website and its social pages.
};
