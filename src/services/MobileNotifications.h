#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

class RequestIosAuthorizationView;

/// Schedules local notifications on the game's one channel, one at a time, and clears the last one from the tray at
/// the next start.
class MobileNotifications final : public engine::Component {
public:
    static inline engine::Ref<MobileNotifications> Instance;

    static void Describe(engine::TypeBuilder<MobileNotifications>& type);

    void SetUpAndroidNotification(const std::string& title, const std::string& infoText, engine::DateTime fireTime,
                                  const std::string& smallIconId, const std::string& largeIconId) const;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<RequestIosAuthorizationView> requestView;
    engine::RoutineHandle iOSRequesEnumerator;
};
