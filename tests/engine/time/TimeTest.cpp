/*
 * Drives routines, timers and messages in steps of sixty frames to a second and checks exactly
 * what has run. The clock tests instead replace clock_gettime for the whole program and shift the
 * calendar by deviceClockAhead. Both the replacement and KernelSeconds ask the kernel through
 * syscall, so the one never calls itself and the other never includes the shift.
 */
#include "engine/time/Time.h"

#include "../scene/Probe.h"
#include "engine/time/Clock.h"
#include "engine/time/MessageBroker.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <ctime>

using namespace engine;
using testing::ElementsAre;
using Routines = ProbeTest;
using Messages = ProbeTest;

namespace {

/// How far the device's calendar clock is set ahead of the kernel's, in seconds.
std::atomic<std::int64_t> deviceClockAhead{0};

std::int64_t KernelSeconds() {
    timespec now{};
    syscall(SYS_clock_gettime, CLOCK_REALTIME, &now);
    return now.tv_sec;
}

} // namespace

// Stands in for the C library's in this program, so that a test can set the device's calendar clock to any date.
extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
    const auto result = static_cast<int>(syscall(SYS_clock_gettime, clock, time));
    // Only the calendar clock is shifted; monotonic clocks keep their true reading, and a failed
    // call is passed on as it is.
    if (result == 0 && clock == CLOCK_REALTIME)
        time->tv_sec += deviceClockAhead;
    return result;
}

namespace {

Routine CountFrames(
    Ref<Probe> probe, std::function<void()> eachStep = [] {}) {
    for (;;) {
        eachStep();
        ++probe->amount;
        co_await NextFrame();
    }
}

Routine WaitThenSet(Ref<Probe> probe, Delay delay, int amount) {
    co_await delay;
    probe->amount = amount;
}

Routine Sequence(Ref<Probe> probe) {
    co_await WaitThenSet(probe, RealSeconds(0.5f), 1);
    co_await WaitThenSet(probe, Seconds(0.5f), 2);
    co_await Until([&] { return probe->note == "go"; });
    // The null probe is first used after the two frames, so the failure arises inside the awaited
    // routine and ends this one before it can set 4.
    co_await WaitThenSet(nullptr, Frames(2), 3);
    probe->amount = 4;
}

} // namespace

TEST_F(Routines, WaitForRealTimeGameTimeConditionsAndOneAnother) {
    Probe& probe = SpawnProbe("A");
    Time::SetScale(0);
    const RoutineHandle handle = probe.StartRoutine(Sequence(probe));
    // At scale 0 the half second of real time passes and sets 1, while the half second of game
    // time does not move.
    RunSeconds(2);
    EXPECT_EQ(probe.amount, 1);
    Time::SetScale(1);
    // Half a second of game time is 30 frames: after 29 the amount is still 1, and the next frame
    // sets 2.
    RunFrames(29);
    EXPECT_EQ(probe.amount, 1);
    RunFrames();
    EXPECT_EQ(probe.amount, 2);

    probe.note = "go";
    RunFrames(3);
    EXPECT_THAT(TakeFailure(), testing::HasSubstr("missing or destroyed Probe"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(probe.amount, 2);
}

TEST_F(Routines, AStepThatEndsItsOwnRoutineStillRunsToItsNextWait) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) {
            probe.GetObject().SetActive(false);
            probe.GetObject().SetActive(true);
        },
        [](Probe& probe) { DestroyImmediate(probe.GetObject()); },
    };
    for (const auto& end : ways) {
        for (const int lastStep : {1, 3}) {
            Probe &owner = SpawnProbe("Owner"), &counter = SpawnProbe("Counter");
            owner.StartRoutine(CountFrames(counter, [&] {
                // With lastStep 3 the callback sees 2 and ends the routine, and the step still
                // counts to 3. A routine that went on would pass 3 within the six frames.
                if (counter.amount + 1 == lastStep)
                    end(owner);
            }));
            RunFrames(6);
            EXPECT_EQ(counter.amount, lastStep);
        }
    }
}

TEST_F(Routines, TimersFireWhileTheirOwnerIsInactiveButNotAfterItIsGone) {
    Probe& owner = SpawnProbe("A");
    int bySeconds = 0, byFrames = 0;
    Timers::Every(owner, 0.25f, [&] { ++bySeconds; });
    Timers::EveryFrames(owner, 10, [&] { ++byFrames; });
    Timers::After(owner, 0.1f, [] { ADD_FAILURE(); }).Dispose();
    owner.GetObject().SetActive(false);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    DestroyImmediate(owner.GetObject());
    Time::SetScale(1);
    RunSeconds(1);
    // Four ticks come from the one second at scale 1. Frames pass at scale 0 as well, so 120 of
    // them give 12.
    EXPECT_EQ(bySeconds, 4);
    EXPECT_EQ(byFrames, 12);
}

TEST_F(Messages, DeliveryNestsAndHeedsWhatHandlersAttachDetachAndDestroy) {
    auto broker = std::make_unique<MessageBroker>();
    Probe& doomed = SpawnProbe("Doomed");
    std::vector<std::string> heard;
    const auto hear = [&](const char* who) {
        return [&heard, who](int number) { heard.push_back(who + std::to_string(number)); };
    };
    Subscription detached;
    // First is spent before its handler runs, so the nested 2 does not call it again. The 2 goes
    // to plain and to the newly attached late; then delivery of the 1 resumes and reaches plain,
    // but not late, which joined after it began.
    broker->Receive<int>().First().Subscribe(Process(), [&] {
        detached.Dispose();
        DestroyImmediate(doomed.GetObject());
        broker->Receive<int>().Subscribe(Process(), hear("late"));
        broker->Publish(2);
    });
    detached = broker->Receive<int>().Subscribe(Process(), hear("detached"));
    broker->Receive<int>().Subscribe(doomed, hear("doomed"));
    // Destroys the broker in the middle of delivering the 3, after which plain and late hear
    // nothing.
    broker->Receive<int>().Where([](int number) { return number == 3; }).Subscribe(Process(), [&] { broker.reset(); });
    broker->Receive<int>().Subscribe(Process(), hear("plain"));

    broker->Publish(1);
    broker->Publish(3);
    EXPECT_THAT(heard, ElementsAre("plain2", "late2", "plain1"));
}

TEST_F(Messages, ADebouncedBurstGivesItsLastMessageUnlessTheBrokerIsGone) {
    auto broker = std::make_unique<MessageBroker>();
    std::vector<int> heard;
    broker->Receive<int>().Debounce(1).Subscribe(Process(), [&](int number) { heard.push_back(number); });
    for (const int number : {1, 2}) {
        broker->Publish(number);
        RunSeconds(0.9f);
    }
    // The 2 came 0.9 seconds after the 1 and restarted the one-second wait, so nothing is out
    // after 1.8 seconds; 0.2 more let the 2 through.
    EXPECT_THAT(heard, ElementsAre());
    RunSeconds(0.2f);
    broker->Publish(3);
    broker.reset();
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(Clock, ReadsTheDevicesDateWhateverTheYear) {
    // A signed 64-bit count of nanoseconds since 1970 runs out within the second
    // 2262-04-11T23:47:16Z, so the dates stand on both sides of that limit.
    for (const char* text : {"1970-01-01T00:00:00Z", "2262-04-11T23:47:16Z", "2262-04-12T00:00:00Z",
                             "2300-01-01T00:00:00Z", "9999-12-31T23:00:00Z"}) {
        const std::int64_t wanted = Clock::Parse(text).value().time_since_epoch().count();
        deviceClockAhead = wanted - KernelSeconds();
        const DateTime now = Clock::Now();
        deviceClockAhead = 0;
        EXPECT_NEAR(now.time_since_epoch().count(), wanted, 2) << text;
        EXPECT_EQ(Clock::Format(now).substr(0, 10), std::string_view(text).substr(0, 10)) << text;
    }
}

TEST(Clock, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ(Clock::Format(Clock::Parse("2028-02-29T06:04:59Z").value()), "2028-02-29T06:04:59Z");
    for (const char* text :
         {"", "2027-02-29T00:00:00Z", "2026-12-26T24:00:00Z", "26/12/2026 16:14", "2026-12-26T16:14:00"})
        EXPECT_FALSE(Clock::Parse(text)) << text;
}
