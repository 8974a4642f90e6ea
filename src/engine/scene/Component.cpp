/*
 * Carries out a component's requests by handing them to the current World, Scheduler and Timers.
 * Routine handles sit in the Seldom part, which is allocated at the first routine that is started.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Timers.h"

#include <fmt/format.h>

namespace engine {

std::string Component::Path() const {
    return fmt::format("{} ({})", object->Path(), type->name);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    World::Current().UpdateActivity(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || IsDestroyed()) {
        Log::Error(fmt::format("{} is inactive and cannot start a routine", Path()));
        return {};
    }
    PooledVector<RoutineHandle>& routines = GetSeldom().routines;
    // Finished handles are dropped at each start, so the list does not grow with every routine
    // ever run.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Scheduler::Current().StartRoutine(*this, std::move(routine), routines);
}

void Component::StopAllRoutines() {
    // Without a Seldom part no routine was ever started, and none is allocated just to find that
    // out.
    if (!seldom)
        return;
    for (const RoutineHandle& routine : seldom->routines)
        routine.Stop();
    seldom->routines.clear();
}

Component::Seldom& Component::GetSeldom() {
    if (!seldom)
        seldom = std::make_unique<Seldom>();
    return *seldom;
}

void Component::InvokeLater(std::string_view operation, float seconds) {
    // Found now rather than when the time is up, so a wrong name throws at the caller.
    const OperationInfo* found = type->FindOperation(operation);
    if (!found || !found->parameters.empty())
        throw std::invalid_argument(fmt::format("{} has no operation '{}' without arguments", type->name, operation));
    Timers::After(*this, seconds, [this, found] { found->invoke(*this, {}); });
}

} // namespace engine
