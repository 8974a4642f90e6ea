#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Brings a view in and out through events that content binds to its animations.
class ViewTransitionEvents final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ViewTransitionEvents>& type);

    /// Does not call off the deactivation that an outro has begun.
    void PlayIntro();
    void PlayOutro();

    engine::BoundEvent intro;
    engine::BoundEvent outro;

private:
    engine::Routine DeactivateLater();

    bool leaveEnabledAfterOutro = false;
    float disableOutroDelay = 0.6f; ///< Seconds.
};

} // namespace KestroLibrary
