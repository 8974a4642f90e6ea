/*
 * Registers the needle with its base's description, adding no fields.
 */
#include "screens/shared/TimingMiniGame.h"

using namespace engine;

void TimingMiniGame::Describe(TypeBuilder<TimingMiniGame>& type) {
    type.Extends<KestroLibrary::SwingingNeedle>();
}
