/*
 * Finds the top-most widget under the pointer through the event system, and writes log messages
 * wrapped in a colour tag.
 */
#include "library/Kestro.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <fmt/format.h>

using namespace engine;

namespace KestroLibrary::Kestro {

bool IsPointerOverUIObject() {
    return GetUIObjectUnderPointer() != nullptr;
}

SceneObject* GetUIObjectUnderPointer() {
    return EventSystem::TopMost(Input::PointerPosition());
}

void Log(const std::string& message, const std::optional<Color>& color, const Object* /*highlight*/,
         Log::Caller caller) {
    const Color shown = color.value_or(Color());
    // Clamping first keeps each channel to two hex digits: 0.5 becomes 127.5, is cut to 127 and
    // prints as 7F, while 3.0 prints as FF.
    const auto byte = [](float channel) { return TruncateToInt(Clamp01(channel) * 255); };
    Log::Info(
        fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(shown.r), byte(shown.g), byte(shown.b), message),
        caller);
}

} // namespace KestroLibrary::Kestro
