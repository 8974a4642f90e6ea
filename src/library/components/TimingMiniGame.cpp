/*
 * Adds the bindable event to the fields and operations that SwingingNeedle registers.
 */
#include "library/components/TimingMiniGame.h"

using namespace engine;

namespace KestroLibrary {

void TimingMiniGame::Describe(TypeBuilder<TimingMiniGame>& type) {
    type.Extends<SwingingNeedle>().Field("OnValueChanged", &TimingMiniGame::OnValueChanged);
}

} // namespace KestroLibrary
