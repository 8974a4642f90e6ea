/*
 * Flips one group of console rows on or off and dims the button to match.
 */
#include "debug/console/SwitchLogVisibility.h"

#include "debug/console/Console.h"
#include "engine/ui/CanvasGroup.h"

namespace Ostrel {

using namespace engine;

namespace {
constexpr float SwitchedOffAlpha = 0.12f;
} // namespace

void SwitchLogVisibility::Describe(TypeBuilder<SwitchLogVisibility>& type) {
    type.Required("console", &SwitchLogVisibility::console)
        .Field("canvasGroup", &SwitchLogVisibility::canvasGroup)
        .Field("disableColor", &SwitchLogVisibility::disableColor)
        .Field("activeColor", &SwitchLogVisibility::activeColor)
        .Operation("Switch", &SwitchLogVisibility::Switch);
}

void SwitchLogVisibility::Switch(int index) {
    if (!canvasGroup)
        canvasGroup = Require<CanvasGroup>();
    // This starts as true, like the console's own flags, and the two must agree for the first
    // press to hide rows.
    active = !active;
    canvasGroup->SetAlpha(active ? 1 : SwitchedOffAlpha);
    // The first call covers rows still to come, the second those already made. With just one, old
    // and new rows would differ.
    console->SetShowing(index, active);
    console->SwitchElementsVisibility(index, active);
}

} // namespace Ostrel
