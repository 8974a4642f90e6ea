/*
 * Keeps at most one local notification waiting by storing the id of the last one in Settings and
 * asking the kit for its status. OnCreate settles which instance survives, OnStart registers the
 * channel and clears a delivered notification, and SetUpAndroidNotification replaces a scheduled
 * one.
 */
#include "services/MobileNotifications.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "kits/NotificationsKit.h"
#include "services/RequestIosAuthorizationView.h"

using namespace engine;

namespace {
constexpr const char* ChannelId = "Android_Channel";
constexpr const char* LastNotificationKey = "LastNotification";
} // namespace

void MobileNotifications::Describe(TypeBuilder<MobileNotifications>& type) {
    type.ClassField("Instance", Instance).Field("requestView", &MobileNotifications::requestView);
}

void MobileNotifications::SetUpAndroidNotification(const std::string& title, const std::string& infoText,
                                                   DateTime fireTime, const std::string& smallIconId,
                                                   const std::string& largeIconId) const {
    kits::NotificationsKit& notifications = kits::Notifications();
    // The game has one notification, the free gift's: a new one stands in for the one still waiting.
    if (Settings::HasKey(LastNotificationKey)) {
        const int last = Settings::GetInt(LastNotificationKey);
        // A delivered notification is left alone here. With id 7 still scheduled, 7 is cancelled
        // and the new id, say 8, takes its place under the key.
        if (notifications.Status(last) == kits::NotificationStatus::Scheduled)
            notifications.Cancel(last);
    }
    const int id = notifications.Send({title, infoText, fireTime, smallIconId, largeIconId}, ChannelId);
    Settings::SetInt(LastNotificationKey, id);
}

void MobileNotifications::OnCreate() {
    if (Instance && Instance != this) {
        // Removes only this component, not its scene object; the first instance stays.
        DestroyImmediate(*this);
        return;
    }
    Instance = this;
    KeepAcrossScenes(GetObject());
}

void MobileNotifications::OnStart() {
    kits::NotificationsKit& notifications = kits::Notifications();
    // Comes before the early return, because the channel is needed even when no id is stored.
    notifications.RegisterChannel({ChannelId, "Android Channel", "Store Notifications"});
    if (!Settings::HasKey(LastNotificationKey))
        return;
    const int last = Settings::GetInt(LastNotificationKey);
    if (notifications.Status(last) == kits::NotificationStatus::Delivered)
        notifications.Cancel(last);
}
