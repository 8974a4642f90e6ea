/*
 * Registers TestStorePrices with the engine's type registration.
 */
#include "kits/KitsTypes.h"

#include "kits/local/TestStorePrices.h"

void RegisterKitsTypes() {
    engine::RegisterTypes<kits::TestStorePrices>();
}
