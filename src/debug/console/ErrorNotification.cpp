/*
 * Slides the error banner between local position zero, where it is shown, and a place below that.
 * ShowError does nothing while the console is in view; a click hides the banner and opens the
 * console.
 */
#include "debug/console/ErrorNotification.h"

#include "debug/OstrelDebugger.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Text.h"

namespace Ostrel {

using namespace engine;

namespace {
constexpr float SlideSeconds = 0.12f;
constexpr float StartHeight = -80;
} // namespace

void ErrorNotification::Describe(TypeBuilder<ErrorNotification>& type) {
    type.Required("ostrelDebugger", &ErrorNotification::ostrelDebugger)
        .Required("container", &ErrorNotification::container)
        .Required("text", &ErrorNotification::text)
        .Operation("HideError", &ErrorNotification::HideError)
        .Operation("ClickError", &ErrorNotification::ClickError);
}

void ErrorNotification::ShowError(const std::string& errorTxt) const {
    if (ostrelDebugger->IsConsoleInView())
        return;
    text->SetText(errorTxt);
    // The target is absolute, so an error that arrives while the banner is up only replaces its
    // text.
    Tweens::Move(*container, Vec3(0), SlideSeconds);
}

void ErrorNotification::HideError() const {
    // The distance is the banner's own height: 80 high means a target of y = -80.
    Tweens::Move(*container, {0, -container->Size().y, 0}, SlideSeconds);
}

void ErrorNotification::ClickError() const {
    HideError();
    ostrelDebugger->ShowConsole();
}

void ErrorNotification::OnStart() {
    container->SetLocalPosition({0, StartHeight, 0});
}

} // namespace Ostrel
