#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

namespace engine {

/// Holds the routines and timers that wait, and runs those whose time has come, in the order they were started.
class Scheduler {
public:
    static Scheduler& Current();

    /// Runs `routine` up to its first wait. Its handle is added to `running` before that, so that step can stop it.
    RoutineHandle StartRoutine(Object& owner, Routine routine, PooledVector<RoutineHandle>& running);
    Subscription StartTimer(Object& owner, Delay delay, bool repeats, std::function<void()> action);

    /// Once a frame.
    void Advance();

private:
    struct Timer : Link {
        Delay period;
        bool repeats;
        std::function<void()> action;
    };
    /// The wait lies in the list itself, so that a timer is not touched before its time.
    struct Waiting {
        detail::Wait wait;
        std::shared_ptr<Timer> timer; ///< Null once it has ended.
    };

    static void Resume(detail::RoutineRun& run);
    static void Fire(Waiting& due);

    std::vector<std::shared_ptr<detail::RoutineRun>> routines;
    std::vector<Waiting> timers;
    std::size_t sweepAt = 0; ///< The number of timers at which those that ended early are next removed.
};

} // namespace engine
