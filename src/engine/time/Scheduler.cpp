/*
 * Runs routines and timers against the shared Timeline. A start call puts an entry in one of two
 * lists, and Advance then walks the routines and after them the timers, running those whose wait
 * is over. The lists share ownership of their entries, while a routine's handle only looks its run
 * up. Stopping one therefore just closes it, and a later sweep drops it.
 */
#include "engine/time/Scheduler.h"

#include "engine/base/PerRun.h"
#include "engine/time/Timeline.h"
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {
namespace detail {

struct RoutineRun : Link {
    Routine routine;
    std::coroutine_handle<> next; ///< The innermost routine, where it waits.
    Wait wait;
};

bool Wait::IsOver() const {
    // Sums of fractions drift, so a wait for 0.1 s still ends when the clock reads 0.0999999,
    // rather than a frame later.
    constexpr double Rounding = 1e-6;
    const Timeline& timeline = Timeline::Current();
    // The condition comes last, so it is not called before the frame and both clocks have been
    // reached.
    return timeline.frame >= frame && timeline.now + Rounding >= gameTime && timeline.realNow + Rounding >= realTime &&
           (!condition || condition());
}

Wait WaitFor(int frames, float gameSeconds, float realSeconds) {
    const Timeline& timeline = Timeline::Current();
    // At least one frame ahead: a wait of zero seconds asked for in frame 7 ends in frame 8 at the
    // earliest.
    return {timeline.frame + std::max(frames, 1), timeline.now + gameSeconds, timeline.realNow + realSeconds};
}

void Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait) {
    run.next = at;
    run.wait = std::move(wait);
}

} // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && held->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock())
        held->open = false;
}

Scheduler& Scheduler::Current() {
    return PerRun<Scheduler>();
}

RoutineHandle Scheduler::StartRoutine(Object& owner, Routine routine, PooledVector<RoutineHandle>& running) {
    const Routine::Frame frame = routine.GetFrame();
    const auto run = MakePooledShared<detail::RoutineRun>(detail::RoutineRun{{owner}, std::move(routine), frame});
    frame.promise().run = run.get();
    routines.push_back(run);
    running.emplace_back(run);
    // The local pointer keeps the run alive through its first step, whatever that step does to the
    // lists.
    Resume(*run);
    return RoutineHandle(run);
}

Subscription Scheduler::StartTimer(Object& owner, Delay delay, bool repeats, std::function<void()> action) {
    const detail::Wait wait = detail::WaitFor(delay.frames, delay.gameSeconds, delay.realSeconds);
    timers.push_back({wait, MakePooledShared<Timer>(Timer{{owner}, delay, repeats, std::move(action)})});
    return Subscription(timers.back().timer);
}

void Scheduler::Advance() {
    // By index: a step may add to either list.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->IsLive())
            Resume(*routines[i]);
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (timers[i].wait.IsOver())
            Fire(timers[i]);
    // Entries go only after both walks, so that the indexes above stay valid.
    std::erase_if(routines, [](const auto& run) { return !run->IsLive(); });
    // Asking whether a timer is live touches it, so that waits until the list has doubled. With 40
    // left after a sweep, the next comes at 80.
    const bool sweeps = timers.size() >= sweepAt;
    std::erase_if(timers, [sweeps](const Waiting& each) { return !each.timer || (sweeps && !each.timer->IsLive()); });
    if (sweeps)
        sweepAt = 2 * timers.size();
}

void Scheduler::Resume(detail::RoutineRun& run) {
    const Object* owner = run.owner.Get();
    try {
        if (!run.wait.IsOver())
            return;
        run.next.resume();
        if (run.routine.GetFrame().done()) {
            run.open = false;
            // Whatever this throws lands in the catch below and is reported with the owner.
            run.routine.await_resume();
        }
    } catch (...) {
        run.open = false;
        Failures::ReportCurrent(owner);
    }
}

void Scheduler::Fire(Waiting& due) {
    // The move leaves a null behind, which marks the entry for removal in Advance unless the timer
    // repeats and is put back.
    const std::shared_ptr<Timer> timer = std::move(due.timer);
    if (!timer->IsLive())
        return;
    timer->open = timer->repeats;
    if (timer->repeats) {
        due.timer = timer;
        due.wait.frame = Timeline::Current().frame + std::max(timer->period.frames, 1);
        // Counted from the time it was due, so lateness does not add up: due at 5.0 and fired at
        // 5.03, a period of 1 s is next due at 6.0. One that has fallen behind fires once a frame
        // until it catches up.
        due.wait.gameTime += timer->period.gameSeconds;
    }
    // Last, since the action may add timers, which moves `due`.
    Guarded(timer->owner.Get(), timer->action);
}

Subscription Timers::After(Object& owner, float seconds, std::function<void()> action) {
    return Scheduler::Current().StartTimer(owner, Seconds(seconds), false, std::move(action));
}

Subscription Timers::AfterFrames(Object& owner, int frames, std::function<void()> action) {
    return Scheduler::Current().StartTimer(owner, Frames(frames), false, std::move(action));
}

Subscription Timers::Every(Object& owner, float seconds, std::function<void()> action) {
    return Scheduler::Current().StartTimer(owner, Seconds(seconds), true, std::move(action));
}

Subscription Timers::EveryFrames(Object& owner, int frames, std::function<void()> action) {
    return Scheduler::Current().StartTimer(owner, Frames(frames), true, std::move(action));
}

} // namespace engine
