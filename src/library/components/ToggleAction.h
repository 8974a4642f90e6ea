#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Invokes its on-events and its off-events by turns.
class ToggleAction final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToggleAction>& type);

    void CallNextToggleableAction();
    /// `nextState` is the state to leave: after true, the next toggle invokes the off-events.
    void SetNextState(bool nextState) { toggleOn = !nextState; }
    void CallOffActionIfOn();

    engine::BoundEvent onEvents;
    engine::BoundEvent offEvents;

private:
    bool toggleOn = false; ///< The next toggle invokes the on-events.
};

} // namespace KestroLibrary
