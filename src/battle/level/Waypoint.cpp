/*
 * Exposes the focus point to content, and looks up the indicator at each call, doing nothing when
 * there is none.
 */
#include "battle/level/Waypoint.h"

#include "battle/hud/NavigationIndicator.h"
#include "engine/scene/Transform.h"

void Waypoint::Describe(engine::TypeBuilder<Waypoint>& type) {
    type.Field("focusPoint", &Waypoint::focusPoint);
}

void Waypoint::ShowIndicator() const {
    if (auto* indicator = Get<NavigationIndicator>())
        indicator->SetShowIndicator(true);
}
