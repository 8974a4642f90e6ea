/*
 * Keeps a number between 0 and a maximum and mirrors it in the anchors of a fill rectangle. The
 * other setters go back through SetValue, which clamps and redraws.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("fillRect", &Slider::fillRect)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers);
}

void Slider::SetValue(float newValue) {
    const float wanted = wholeNumbers ? std::nearbyint(newValue) : newValue;
    // NaN fails the comparison and so gives 0, as a negative value does.
    value = wanted > 0 ? std::min(wanted, maxValue) : 0;
    if (fillRect)
        fillRect->SetAnchors({0, 0}, {Fraction(), 1});
}

void Slider::SetMaxValue(float max) {
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    SetValue(value);
}

float Slider::Fraction() const {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return maxValue > 0 ? Clamp01(value / maxValue) : 0;
}

} // namespace engine
