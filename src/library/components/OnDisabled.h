#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Invokes an event a while after each time it is disabled.
class OnDisabled final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OnDisabled>& type);

    void WaitToInvoke() { disabled.Invoke(); }

    engine::BoundEvent disabled;

private:
    void OnDisable() override { InvokeLater("WaitToInvoke", delayTime); }

    float delayTime = 0; ///< Seconds.
};

} // namespace KestroLibrary
