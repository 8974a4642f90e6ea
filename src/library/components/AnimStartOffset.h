#pragma once

#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Switches the animator on after a random wait, so that copies of one object do not move in step.
class AnimStartOffset final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimStartOffset>& type);

private:
    void OnStart() override { StartRoutine(EnableLater()); }
    engine::Routine EnableLater();

    float minSec = 0;
    float maxSec = 0;
};

} // namespace KestroLibrary
