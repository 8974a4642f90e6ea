/*
 * Turns the safe area into anchors, which are fractions of the screen: at a height of 2000, a
 * minimum y of 100 becomes 0.05.
 */
#include "library/device/SafeArea.h"

#include "engine/base/Application.h"
#include "engine/scene/RectTransform.h"

using namespace engine;

namespace KestroLibrary {

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
    type.Required("rect", &SafeArea::rect).Operation("ApplySafeArea", &SafeArea::ApplySafeArea);
}

void SafeArea::ApplySafeArea() {
    const Screen& screen = Screen::Current();
    const Rect safe = screen.SafeArea();
    rect->SetAnchors(safe.min / screen.Size(), safe.Max() / screen.Size());
}

} // namespace KestroLibrary
