/*
 * Starts a routine with the component, which waits out delayTime and then invokes the bound event.
 */
#include "core/DelayedEvent.h"

using namespace engine;

void DelayedEvent::Describe(TypeBuilder<DelayedEvent>& type) {
    type.Field("delayTime", &DelayedEvent::delayTime).Field("delayedEvent", &DelayedEvent::delayedEvent);
}

void DelayedEvent::OnStart() {
    StartRoutine(InvokeAfterDelay());
}

Routine DelayedEvent::InvokeAfterDelay() {
    co_await Seconds(delayTime);
    delayedEvent.Invoke();
}
