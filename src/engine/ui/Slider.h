#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A bar that shows a value from 0 to a maximum, by stretching `fillRect` across its parent from the left.
class Slider final : public Widget {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value; }
    /// Kept within the range, and rounded if the slider holds whole numbers.
    void SetValue(float newValue);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool on);
    /// The value as a share of the range.
    float Fraction() const;

    void OnFieldsChanged() override { SetValue(value); }

private:
    void OnEnable() override { SetValue(value); }

    Ref<RectTransform> fillRect;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
};

} // namespace engine
