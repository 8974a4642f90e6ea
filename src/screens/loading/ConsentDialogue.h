#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

/// Asks the ad-mediation kit for the player's consent at the first launch, before any ad can show. Later launches,
/// once "GDPRCompleted" is saved, are not asked again.
class ConsentDialogue final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConsentDialogue>& type);

    /// The kit's dialogue is showing and has not been answered.
    bool IsAsking() const { return asking; }

private:
    void OnStart() override;

    engine::BoundEvent onCompleted; ///< The player answered.
    engine::BoundEvent onClosed;    ///< The dialogue is gone, answered or not.
    bool asking = false;
};
