/*
 * Fills one console row with its text, icon and colour, and passes its trace to the console when
 * tapped. Console calls InitializeLog right after it creates the row.
 */
#include "debug/console/LogElement.h"

#include "debug/console/Console.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Ostrel {

using namespace engine;

namespace {
constexpr Color DarkBackground{0.13f, 0.13f, 0.13f, 1};
} // namespace

void LogElement::Describe(TypeBuilder<LogElement>& type) {
    type.Required("text", &LogElement::text)
        .Required("image", &LogElement::image)
        .Required("background", &LogElement::background)
        .Field("layoutGroup", &LogElement::layoutGroup)
        .Field("logSrite", &LogElement::logSrite)
        .Field("warningSprite", &LogElement::warningSprite)
        .Field("errorSprite", &LogElement::errorSprite)
        .Operation("ShowTrace", &LogElement::ShowTrace);
}

void LogElement::InitializeLog(const std::string& log, bool applyBackground, const std::string& stacktrace,
                               LogType type) {
    trace = stacktrace;
    logType = type;
    text->SetText(log);
    // Without the flag the colour isn't touched, so the row keeps the one it was created with.
    if (applyBackground)
        background->SetColor(DarkBackground);
    image->SetSprite(type == LogType::Log ? logSrite : type == LogType::Warning ? warningSprite : errorSprite);
    // The search goes up through the parents, so the row must already sit below the console.
    // ShowTrace searches again if this found nothing.
    console = GetInParents<Console>();
}

void LogElement::ShowTrace() {
    if (!console)
        console = GetInParents<Console>();
    console->ShowTrace(trace);
}

} // namespace Ostrel
