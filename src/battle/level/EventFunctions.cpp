/*
 * Carries out what a stage's events ask for: raising a platform over time, logging a text, or
 * invoking a listed event by its index.
 */
#include "battle/level/EventFunctions.h"

#include "battle/level/Stage.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Blend.h"
#include "library/Vector.h"

using namespace engine;

namespace {
Routine Raise(Ref<Transform> platform, float period) {
    // The start is read once, and x and z are kept: from (4, -6, 8), a t of 0.5 gives (4, -3, 8).
    const Vec3 start = platform->Position();
    const Vec3 end = KestroLibrary::Vector::WithY(start, 0);
    co_await Blend(period, [&](float t) { platform->SetLocalPosition(glm::mix(start, end, t)); });
}
} // namespace

void EventFunctions::Describe(TypeBuilder<EventFunctions>& type) {
    type.Field("platformRaisePeriod", &EventFunctions::platformRaisePeriod)
        .Field("genericEvents", &EventFunctions::genericEvents)
        .Operation("Set_PlatformRaisePeriod", &EventFunctions::Set_PlatformRaisePeriod)
        .Operation("Event_PlayAnimation", &EventFunctions::Event_PlayAnimation)
        .Operation("Event_RaisePlatform", &EventFunctions::Event_RaisePlatform)
        .Operation("Event_DebugLog", &EventFunctions::Event_DebugLog)
        .Operation("Event_ExecuteGenericEvent", &EventFunctions::Event_ExecuteGenericEvent);
}

void EventFunctions::OnStart() {
    stage = FindFirst<Stage>();
}

void EventFunctions::Event_RaisePlatform(Transform& platform) {
    // The period is passed by value, so a later Set_PlatformRaisePeriod leaves a rise under way as
    // it is.
    StartRoutine(Raise(platform, platformRaisePeriod));
}

void EventFunctions::Event_DebugLog(const std::string& text) {
    Log::Info(text);
}

void EventFunctions::Event_ExecuteGenericEvent(int index) {
    // An index past the end throws, and so does a negative one, which the cast turns into a huge
    // number.
    genericEvents.at(static_cast<std::size_t>(index)).Invoke();
}
