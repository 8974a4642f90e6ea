/*
 * Forwards a button's call to the shared debug panel, which must exist by then.
 */
#include "debug/ShowDebugger.h"

#include "debug/OstrelDebugger.h"

using namespace engine;

void ShowDebugger::Describe(TypeBuilder<ShowDebugger>& type) {
    type.Operation("showDebugger", &ShowDebugger::showDebugger);
}

void ShowDebugger::showDebugger() const {
    OstrelDebugger::instance->ShowDebugger();
}
