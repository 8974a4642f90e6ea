/*
 * Alternates between two events, with toggleOn telling which comes next.
 */
#include "library/components/ToggleAction.h"

using namespace engine;

namespace KestroLibrary {

void ToggleAction::Describe(TypeBuilder<ToggleAction>& type) {
    type.Field("toggleOn", &ToggleAction::toggleOn)
        .Field("onEvents", &ToggleAction::onEvents)
        .Field("offEvents", &ToggleAction::offEvents)
        .Operation("CallNextToggleableAction", &ToggleAction::CallNextToggleableAction)
        .Operation("SetNextState", &ToggleAction::SetNextState)
        .Operation("CallOffActionIfOn", &ToggleAction::CallOffActionIfOn);
}

// True invokes onEvents and false offEvents; the flip afterwards readies the other for the next
// call.
void ToggleAction::CallNextToggleableAction() {
    (toggleOn ? onEvents : offEvents).Invoke();
    toggleOn = !toggleOn;
}

// With toggleOn true the off events are already next to follow an on, so nothing is invoked.
// Otherwise the off events run and the next toggle is an on.
void ToggleAction::CallOffActionIfOn() {
    if (toggleOn)
        return;
    offEvents.Invoke();
    toggleOn = true;
}

} // namespace KestroLibrary
