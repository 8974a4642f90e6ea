/*
 * Remembers one indicator for the run, the last one switched on, and hands it out only while it is
 * shown and active.
 */
#include "battle/hud/NavigationIndicator.h"

#include "engine/base/PerRun.h"

using namespace engine;

void NavigationIndicator::Describe(TypeBuilder<NavigationIndicator>& type) {
    type.Field("showIndicator", &NavigationIndicator::showIndicator);
}

const NavigationIndicator* NavigationIndicator::Current() {
    const NavigationIndicator* last = PerRun<Ref<NavigationIndicator>>().Get();
    // Hiding an indicator leaves it remembered, so this test is what drops it; an earlier one does
    // not take its place.
    return last && last->showIndicator && last->IsActiveAndEnabled() ? last : nullptr;
}

void NavigationIndicator::SetShowIndicator(bool on) {
    showIndicator = on;
    if (on)
        PerRun<Ref<NavigationIndicator>>() = this;
}
