#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

/// Raises a bound event once, some time after it starts.
class DelayedEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DelayedEvent>& type);

private:
    void OnStart() override;
    engine::Routine InvokeAfterDelay();

    float delayTime = 0; ///< Seconds of game time.
    engine::BoundEvent delayedEvent;
};
