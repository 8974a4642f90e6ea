/*
 * Opens and closes the stack trace window by fading its background and scaling its main panel. The
 * window's object is activated before the opening tweens and deactivated only after the closing
 * one.
 */
#include "debug/console/TraceLog.h"

#include "engine/time/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Ostrel {

using namespace engine;

namespace {
constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.08f;
constexpr float ShownAlpha = 0.6f;
constexpr const char* NoTrace =
    "Can't reach stack trace, please enable development build under Build Settings. (File > Build Settings)";
} // namespace

void TraceLog::Describe(TypeBuilder<TraceLog>& type) {
    type.Required("text", &TraceLog::text)
        .Required("scrollRect", &TraceLog::scrollRect)
        .Required("main", &TraceLog::main)
        .Required("background", &TraceLog::background)
        .Operation("HideTraceLog", &TraceLog::HideTraceLog);
}

void TraceLog::ShowTraceLog(const std::string& trace) {
    GetObject().SetActive(true);
    // An empty trace shows the fixed notice in its place.
    text->SetText(trace.empty() ? NoTrace : trace);
    Tweens::Fade(*background, ShownAlpha, ShowSeconds);
    // The view jumps to the top of the text once the panel has reached full size. The callback
    // holds its own reference to the view and not `this`.
    Tweens::Scale(main->GetTransform(), Vec3(1), ShowSeconds, {Ease::OutBack, [view = scrollRect] {
                                                                   view->SetNormalizedPosition({0, 1});
                                                               }});
}

void TraceLog::HideTraceLog() {
    Tweens::Fade(*background, 0, HideSeconds);
    // Deactivating at once would hide the window before the shrinking could be seen.
    Tweens::Scale(main->GetTransform(), Vec3(0), HideSeconds,
                  {.onComplete = [viewer = Ref(GetObject())] { viewer->SetActive(false); }});
}

} // namespace Ostrel
