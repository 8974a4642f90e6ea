#pragma once

#include "library/components/SwingingNeedle.h"

/// The swinging needle that picks a reward's multiplier.
class TimingMiniGame final : public KestroLibrary::SwingingNeedle {
public:
    static void Describe(engine::TypeBuilder<TimingMiniGame>& type);

    engine::Signal<float> OnValueChanged;

private:
    void Report(float multiplier) override { OnValueChanged.Raise(multiplier); }
};
