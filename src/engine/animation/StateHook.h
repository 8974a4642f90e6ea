#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Animator;

/// Code that runs when an animator enters a state. A derived class has a Describe and is registered; a state lists
/// it under `hooks`. Each animator has its own instance for each such state, which may own timers.
class StateHook : public Object {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

} // namespace engine
