/*
 * Registers the event, its delay and the operation.
 */
#include "library/components/OnEnabled.h"

using namespace engine;

namespace KestroLibrary {

// OnEnable schedules "WaitToInvoke" by that name, so rename both together.
void OnEnabled::Describe(TypeBuilder<OnEnabled>& type) {
    type.Field("enable", &OnEnabled::enable)
        .Field("delayTime", &OnEnabled::delayTime)
        .Operation("WaitToInvoke", &OnEnabled::WaitToInvoke);
}

} // namespace KestroLibrary
