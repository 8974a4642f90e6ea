#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

class Stage;

/// Operations for a stage's own events and clips.
class EventFunctions final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventFunctions>& type);

    void Set_PlatformRaisePeriod(float period) { platformRaisePeriod = period; }
    void Event_PlayAnimation(const std::string& /*name*/) {}
    /// Lifts it to height 0. Its world position is written as its local one, so its parent belongs at the origin.
    void Event_RaisePlatform(engine::Transform& platform);
    void Event_DebugLog(const std::string& text);
    void Event_ExecuteGenericEvent(int index);

private:
    void OnStart() override;

    float platformRaisePeriod = 0.5f; ///< Seconds.
    std::vector<engine::BoundEvent> genericEvents;

    engine::Ref<Stage> stage;
};
