/*
 * Keeps the clocks that the Time functions read. BeginFrame moves them on, and TakePhysicsStep
 * then pays out the gathered game time in fixed steps. Its flag makes Delta return the step's
 * length until a call answers false.
 */
#include "engine/time/Time.h"

#include "engine/base/PerRun.h"
#include "engine/time/Timeline.h"

#include <algorithm>

namespace engine {

Timeline& Timeline::Current() {
    return PerRun<Timeline>();
}

void Timeline::BeginFrame(float realSeconds) {
    constexpr float Smoothing = 0.2f;
    realDelta = std::max(realSeconds, 0.0f);
    // Capped before it is scaled: a stall of 0.5 s at scale 2 adds 0.2 s of game time, but 0.5 s
    // of real time.
    delta = std::min(realDelta, LongestFrame) * scale;
    // Stopped time is no measure of the frame rate: the average starts again after it.
    smoothDelta = delta > 0 && smoothDelta > 0 ? smoothDelta + (delta - smoothDelta) * Smoothing : delta;
    now += delta;
    realNow += realDelta;
    unstepped += delta;
    ++frame;
}

bool Timeline::TakePhysicsStep() {
    // With 0.05 s gathered, two calls succeed and the third fails, leaving 0.01 s for the next
    // frame.
    inPhysicsStep = unstepped >= Time::PhysicsStep;
    if (inPhysicsStep)
        unstepped -= Time::PhysicsStep;
    return inPhysicsStep;
}

float Time::Now() {
    return static_cast<float>(Timeline::Current().now);
}

float Time::Delta() {
    const Timeline& timeline = Timeline::Current();
    return timeline.inPhysicsStep ? PhysicsStep : timeline.delta;
}

float Time::SmoothDelta() {
    return Timeline::Current().smoothDelta;
}

float Time::RealNow() {
    return static_cast<float>(Timeline::Current().realNow);
}

float Time::RealDelta() {
    return Timeline::Current().realDelta;
}

std::int64_t Time::FrameCount() {
    return Timeline::Current().frame;
}

float Time::Scale() {
    return Timeline::Current().scale;
}

void Time::SetScale(float scale) {
    Timeline::Current().scale = std::max(scale, 0.0f);
}

} // namespace engine
