/*
 * Counts taps until there are enough to open the log window, then starts again from zero.
 */
#include "debug/TapDebugger.h"

#include "debug/LogWindow.h"

using namespace engine;

namespace {
constexpr int TapsToOpen = 10;
} // namespace

void TapDebugger::Describe(TypeBuilder<TapDebugger>& type) {
    type.Field("debugLogManager", &TapDebugger::debugLogManager)
        .Field("configMenu", &TapDebugger::configMenu)
        .Operation("InitMenu", &TapDebugger::InitMenu)
        .Operation("RestartTaps", &TapDebugger::RestartTaps);
}

void TapDebugger::InitMenu() {
    // Taps 1 to 9 end here. The time between them plays no part; only RestartTaps or a full count
    // clears them.
    if (++Taps < TapsToOpen)
        return;
    Taps = 0;
    (debugLogManager ? debugLogManager : LogWindow::Instance)->ShowWindow();
}
