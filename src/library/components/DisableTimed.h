#pragma once

#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Deactivates or destroys its object a while after each time it is enabled.
class DisableTimed final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DisableTimed>& type);

private:
    void OnEnable() override { StartRoutine(Expire()); }
    engine::Routine Expire();

    float disableAfterSeconds = 0;
    bool destroy = false;
};

} // namespace KestroLibrary
