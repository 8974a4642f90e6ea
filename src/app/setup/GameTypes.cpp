#include "app/setup/GameTypes.h"

#include "kits/KitsTypes.h"
#include "services/ServicesTypes.h"

void RegisterGameTypes() {
    // One line for each of the game's folders.
    RegisterKitsTypes();
    RegisterServicesTypes();
}
