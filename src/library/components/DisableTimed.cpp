/*
 * Waits out the delay in a routine that OnEnable starts, then acts on the whole object, not just
 * this component.
 */
#include "library/components/DisableTimed.h"

#include "engine/scene/Scene.h"

using namespace engine;

namespace KestroLibrary {

void DisableTimed::Describe(TypeBuilder<DisableTimed>& type) {
    type.Field("disableAfterSeconds", &DisableTimed::disableAfterSeconds).Field("destroy", &DisableTimed::destroy);
}

Routine DisableTimed::Expire() {
    co_await Seconds(disableAfterSeconds);
    // A destroyed object cannot be enabled for another round; a deactivated one can.
    if (destroy)
        Destroy(GetObject());
    else
        GetObject().SetActive(false);
}

} // namespace KestroLibrary
