/*
 * Registers the game's component and asset types by calling one function for each folder, so that
 * content can name them once `RegisterGameTypes` has returned.
 */
#include "app/setup/GameTypes.h"

#include "battle/BattleTypes.h"
#include "core/CoreTypes.h"
#include "debug/DebugTypes.h"
#include "kits/KitsTypes.h"
#include "lab/LabTypes.h"
#include "library/LibraryTypes.h"
#include "screens/ScreensTypes.h"
#include "services/ServicesTypes.h"

void RegisterGameTypes() {
    // One line for each of the game's folders.
    RegisterKitsTypes();
    RegisterCoreTypes();
    RegisterBattleTypes();
    RegisterLabTypes();
    RegisterServicesTypes();
    RegisterDebugTypes();
    RegisterLibraryTypes();
    RegisterScreensTypes();
}
