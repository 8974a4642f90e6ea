/*
 * Registers the settings widgets and checks that the switches are complete. What
 * SettingsController can do without is a plain field, and what it uses untested, such as the close
 * button, is required.
 */
#include "screens/settings/SettingsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

// NotEmpty follows the address, so a link with a blank address is refused as well as one with
// none.
void LinkButton::Describe(TypeBuilder<LinkButton>& type) {
    type.Required("button", &LinkButton::button).Required("address", &LinkButton::address).NotEmpty();
}

// Throws when just one of a pair is set; both or neither will pass. A rumbleToggle without its
// rumbleBtn gives "'rumbleToggle' and 'rumbleBtn' are given together, or neither".
// SettingsController::Bind relies on this when it tests the slider alone.
void SettingsView::OnValidate() {
    const auto together = [](bool slider, bool button, const char* toggle) {
        if (slider != button)
            throw std::invalid_argument(
                fmt::format("'{}Toggle' and '{}Btn' are given together, or neither", toggle, toggle));
    };
    together(static_cast<bool>(rumbleToggle), static_cast<bool>(rumbleBtn), "rumble");
    together(static_cast<bool>(soundToggle), static_cast<bool>(soundBtn), "sound");
    together(static_cast<bool>(musicToggle), static_cast<bool>(musicBtn), "music");
}

void SettingsView::Describe(TypeBuilder<SettingsView>& type) {
    type.Field("rumbleToggle", &SettingsView::rumbleToggle)
        .Field("soundToggle", &SettingsView::soundToggle)
        .Field("musicToggle", &SettingsView::musicToggle)
        .Field("rumbleBtn", &SettingsView::rumbleBtn)
        .Field("soundBtn", &SettingsView::soundBtn)
        .Field("musicBtn", &SettingsView::musicBtn)
        .Required("deltaUserIdTxt", &SettingsView::deltaUserIdTxt)
        .Required("restoreBtn", &SettingsView::restoreBtn)
        .Field("privacyBtn", &SettingsView::privacyBtn)
        .Required("btnClose", &SettingsView::btnClose)
        .Field("btnOpen", &SettingsView::btnOpen)
        .Field("mediationDebugger", &SettingsView::mediationDebugger)
        .Field("debugHolder", &SettingsView::debugHolder)
        .Field("debugTrigger", &SettingsView::debugTrigger)
        .Field("links", &SettingsView::links);
}
