/*
 * Binds taps and reports presses for the screens, keeping no state of its own.
 */
#include "screens/shared/Controls.h"

#include "kits/PublisherKit.h"

using namespace engine;

namespace Controls {

// Unsubscribing first keeps one action for each owner.
void OnTap(const Ref<Button>& button, Object& owner, std::function<void()> action) {
    button->onClick.Unsubscribe(owner);
    button->onClick.Subscribe(owner, std::move(action));
}

void ReportPress(const std::string& path) {
    // "Window/CloseBtn" gives the label "CloseBtn". Without a slash, rfind gives npos, which plus
    // 1 wraps to 0, so the whole path is the label.
    kits::Publisher().UiInteraction(path.substr(path.rfind('/') + 1), path);
}

} // namespace Controls
