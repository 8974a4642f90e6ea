/*
 * Registers the event, its delay and the operation.
 */
#include "library/components/OnDisabled.h"

using namespace engine;

namespace KestroLibrary {

void OnDisabled::Describe(TypeBuilder<OnDisabled>& type) {
    // OnDisable passes the name "WaitToInvoke" to InvokeLater, so keep both spellings alike.
    type.Field("disabled", &OnDisabled::disabled)
        .Field("delayTime", &OnDisabled::delayTime)
        .Operation("WaitToInvoke", &OnDisabled::WaitToInvoke);
}

} // namespace KestroLibrary
