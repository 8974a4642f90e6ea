#pragma once

#include "engine/base/Pooled.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
/// What a suspended routine waits for. All of it must hold.
struct Wait {
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;

    bool IsOver() const;
};

/// One started routine, with the routines it awaits in turn.
struct RoutineRun;
void Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait);
Wait WaitFor(int frames, float gameSeconds, float realSeconds);
} // namespace detail

/// Steps with waits between them, run by Component::StartRoutine or awaited by another routine.
///
/// Take parameters by value (a Ref for objects), and never make a capturing lambda a routine: neither outlives the
/// first wait otherwise.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        // A battle starts routines by the hundred a second.
        static void* operator new(std::size_t size) { return Pooled::operator new(size); }
        static void operator delete(void* frame, std::size_t size) { Pooled::operator delete(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    Frame GetFrame() const { return frame; }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().run = caller.promise().run;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error)
            std::rethrow_exception(frame.promise().error);
    }

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine may stop itself: that step still runs to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> run;
};

/// A wait of at least one frame; see the functions below.
struct Delay : std::suspend_always {
    int frames = 1;
    float gameSeconds = 0;
    float realSeconds = 0;

    void await_suspend(Routine::Frame at) const {
        detail::Suspend(*at.promise().run, at, detail::WaitFor(frames, gameSeconds, realSeconds));
    }
};

inline Delay NextFrame() {
    return {};
}
inline Delay Frames(int count) {
    return {{}, count};
}
inline Delay Seconds(float seconds) {
    return {{}, 1, seconds};
}
inline Delay RealSeconds(float seconds) {
    return {{}, 1, 0, seconds};
}

/// Waits until `condition` holds, testing it now and then once a frame. Capture by reference or `this`: g++ 12
/// miscompiles a lambda that copies a non-trivial value inside a co_await expression.
template <class Condition>
struct Until {
    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame at) const {
        detail::Wait wait = detail::WaitFor(1, 0, 0);
        wait.condition = condition;
        detail::Suspend(*at.promise().run, at, std::move(wait));
    }
    void await_resume() const {}

    Condition condition;
};

} // namespace engine
