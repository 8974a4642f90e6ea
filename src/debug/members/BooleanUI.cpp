/*
 * Keeps a flag and shows it as a knob's colour and side. Init and SetBoolean share SetState and
 * differ in how the knob gets there.
 */
#include "debug/members/BooleanUI.h"

#include "engine/scene/RectTransform.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
constexpr float KnobTravel = 25;
constexpr float SlideSeconds = 0.1f;
constexpr Color OnColor{1, 0.75f, 0.35f, 1};
constexpr Color OffColor{0.5f, 0.5f, 0.5f, 1};
} // namespace

void BooleanUI::Describe(TypeBuilder<BooleanUI>& type) {
    type.Required("dotPosition", &BooleanUI::dotPosition)
        .Required("dotColor", &BooleanUI::dotColor)
        .Field("onSwitch", &BooleanUI::onSwitch)
        .Operation("SwitchBool", &BooleanUI::SwitchBool);
}

void BooleanUI::Init(bool state) {
    SetState(state);
    dotPosition->SetLocalPosition(KnobPosition());
}

void BooleanUI::SetBoolean(bool state) {
    // The state must be set first, because KnobPosition reads it.
    SetState(state);
    Tweens::Move(*dotPosition, KnobPosition(), SlideSeconds);
}

void BooleanUI::SwitchBool() {
    SetBoolean(!boolState);
    // Raised after the change, so a listener that calls State() gets the new value.
    onSwitch.Invoke();
}

void BooleanUI::SetState(bool state) {
    boolState = state;
    dotColor->SetColor(state ? OnColor : OffColor);
}

Vec3 BooleanUI::KnobPosition() const {
    // On is x = 25 and off is x = -25, so a switch slides the knob 50 units.
    return {boolState ? KnobTravel : -KnobTravel, 0, 0};
}
