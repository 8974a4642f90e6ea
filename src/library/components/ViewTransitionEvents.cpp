/*
 * Invokes the bound intro and outro events, switching the object on before the intro and, unless
 * told otherwise, off some time after the outro.
 */
#include "library/components/ViewTransitionEvents.h"

using namespace engine;

namespace KestroLibrary {

void ViewTransitionEvents::Describe(TypeBuilder<ViewTransitionEvents>& type) {
    type.Field("leaveEnabledAfterOutro", &ViewTransitionEvents::leaveEnabledAfterOutro)
        .Field("disableOutroDelay", &ViewTransitionEvents::disableOutroDelay)
        .Field("intro", &ViewTransitionEvents::intro)
        .Field("outro", &ViewTransitionEvents::outro)
        .Operation("PlayIntro", &ViewTransitionEvents::PlayIntro)
        .Operation("PlayOutro", &ViewTransitionEvents::PlayOutro);
}

void ViewTransitionEvents::PlayIntro() {
    if (!GetObject().IsActive())
        GetObject().SetActive(true);
    // Comes after the activation, so the intro's listeners act on an active object.
    intro.Invoke();
}

void ViewTransitionEvents::PlayOutro() {
    outro.Invoke();
    // Tested after the outro's listeners have run, so if one of them deactivates the object, no
    // routine starts.
    if (!leaveEnabledAfterOutro && GetObject().IsActive())
        StartRoutine(DeactivateLater());
}

Routine ViewTransitionEvents::DeactivateLater() {
    co_await Seconds(disableOutroDelay);
    GetObject().SetActive(false);
}

} // namespace KestroLibrary
