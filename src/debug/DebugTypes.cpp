/*
 * Registers the debug component types with the engine in three batches: the panel with its log
 * window, info and toasts, then the console, then the views of actions and variables. The headers
 * above supply the full class definitions that the lists name.
 */
#include "debug/DebugTypes.h"

#include "debug/LogWindow.h"
#include "debug/OstrelDebugger.h"
#include "debug/OstrelInfo.h"
#include "debug/ShowDebugger.h"
#include "debug/TapDebugger.h"
#include "debug/UIToastItem.h"
#include "debug/UIToastManager.h"
#include "debug/console/Console.h"
#include "debug/console/ErrorNotification.h"
#include "debug/console/LogElement.h"
#include "debug/console/SwitchLogVisibility.h"
#include "debug/console/TraceLog.h"
#include "debug/members/Actions.h"
#include "debug/members/ActionsFunction.h"
#include "debug/members/ActionsVariable.h"
#include "debug/members/BooleanUI.h"
#include "debug/members/DebuggingVariable.h"
#include "debug/members/DebuggingVariables.h"
#include "debug/members/Vector2UI.h"
#include "debug/members/Vector3UI.h"

// Some of these types live in namespace Ostrel and others in the global one. The directive lets
// the lists name both alike, and its effect ends with the function.
void RegisterDebugTypes() {
    using namespace Ostrel;
    engine::RegisterTypes<OstrelDebugger, ShowDebugger, OstrelInfo, LogWindow, TapDebugger, UIToastManager,
                          UIToastItem>();
    engine::RegisterTypes<Console, LogElement, TraceLog, ErrorNotification, SwitchLogVisibility>();
    engine::RegisterTypes<Actions, ActionsFunction, ActionsVariable, BooleanUI, Vector2UI, Vector3UI,
                          DebuggingVariables, DebuggingVariable>();
}
