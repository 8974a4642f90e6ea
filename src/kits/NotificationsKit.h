/*
 * Describes notifications and the channels they go out on, and reaches the installed library. Send
 * names its channel by id, and the number it returns is what Status and Cancel take.
 */
#pragma once

#include "engine/time/Clock.h"
#include "kits/Kit.h"

namespace kits {

struct NotificationChannel {
    // The numbers are written out because 1 is skipped: without them Low would become 1 and High
    // 3.
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    Visibility onLockScreen = Visibility::Private;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
};

struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The local-notifications library.
class NotificationsKit : public Kit {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the new notification's identifier.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void Cancel(int id) = 0;
};

inline NotificationsKit& Notifications() {
    return Current<NotificationsKit>();
}

} // namespace kits
