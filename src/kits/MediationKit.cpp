/*
 * Detaches handlers from an ad format's callbacks, either all of them or one owner's, by running
 * an action over one shared list of signals.
 */
#include "kits/MediationKit.h"

namespace kits {

namespace {
// A signal added to AdCallbacks is detached only if it is listed here too.
void ForEachSignal(AdCallbacks& callbacks, const auto& action) {
    action(callbacks.Displayed);
    action(callbacks.Clicked);
    action(callbacks.RewardReceived);
    action(callbacks.DisplayFailed);
    action(callbacks.LoadFailed);
    action(callbacks.Hidden);
}
} // namespace

void AdCallbacks::DetachAll() {
    ForEachSignal(*this, [](auto& signal) { signal.Clear(); });
}

void AdCallbacks::Detach(const engine::Object& owner) {
    ForEachSignal(*this, [&](auto& signal) { signal.Unsubscribe(owner); });
}

} // namespace kits
