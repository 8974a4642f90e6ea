/*
 * Starts the consent flow unless the saved key exists, whatever its value, and reports the outcome
 * through two bound events.
 */
#include "screens/loading/ConsentDialogue.h"

#include "core/progress/Strings.h"
#include "engine/storage/Settings.h"
#include "kits/MediationKit.h"

using namespace engine;

void ConsentDialogue::Describe(TypeBuilder<ConsentDialogue>& type) {
    type.Field("onCompleted", &ConsentDialogue::onCompleted).Field("onClosed", &ConsentDialogue::onClosed);
}

void ConsentDialogue::OnStart() {
    if (Settings::HasKey(GameSystem::Strings::Prefs::GDPRCompleted))
        return;
    asking = true;
    // The Ref lets a late answer notice that the dialogue has been destroyed.
    kits::Mediation().ShowConsentFlow(*this, [self = Ref(*this)](const std::optional<kits::ConsentError>& error) {
        if (!self)
            return;
        // Cleared before the events, so their listeners already see IsAsking as false.
        self->asking = false;
        // A flow that failed leaves the question for the next launch.
        if (!error)
            self->onCompleted.Invoke();
        self->onClosed.Invoke();
    });
}
