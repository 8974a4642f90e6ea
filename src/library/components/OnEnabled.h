#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Invokes an event a while after each time it is enabled.
class OnEnabled final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OnEnabled>& type);

    void WaitToInvoke() { enable.Invoke(); }

    engine::BoundEvent enable;

private:
    void OnEnable() override { InvokeLater("WaitToInvoke", delayTime); }

    float delayTime = 0; ///< Seconds.
};

} // namespace KestroLibrary
