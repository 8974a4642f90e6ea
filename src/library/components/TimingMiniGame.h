#pragma once

#include "engine/scene/BoundEvent.h"
#include "library/components/SwingingNeedle.h"

namespace KestroLibrary {

/// A swinging needle whose reports content can bind.
class TimingMiniGame final : public SwingingNeedle {
public:
    using FloatAction = engine::BoundEventOf<float>;

    static void Describe(engine::TypeBuilder<TimingMiniGame>& type);

    FloatAction OnValueChanged;

private:
    void Report(float multiplier) override { OnValueChanged.Invoke(multiplier); }
};

} // namespace KestroLibrary
