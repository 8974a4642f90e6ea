#include "app/setup/GameTypes.h"

void RegisterGameTypes() {
    // One line for each of the game's folders.
}
