/*
 * Binds the button, caption and badge of a side button to their names; all three are required.
 */
#include "screens/lab/ButtonSide.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

void ButtonSide::Describe(TypeBuilder<ButtonSide>& type) {
    type.Required("button", &ButtonSide::button)
        .Required("caption", &ButtonSide::caption)
        .Required("notificationIcon", &ButtonSide::notificationIcon);
}
