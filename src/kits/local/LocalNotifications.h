/*
 * Declares a notifications kit whose entries and last id are saved, while its channels are held in
 * memory only.
 */
#pragma once

#include "kits/NotificationsKit.h"
#include "kits/local/KitFile.h"

#include <map>

namespace kits {

/// Keeps notifications in notifications.json. None is shown: one counts as delivered once its time has come.
class LocalNotifications final : public NotificationsKit {
public:
    struct Entry {
        Notification notification;
        std::string channelId;
    };

    explicit LocalNotifications(const std::filesystem::path& folder);

    // A second channel with the same id replaces the first.
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    // Returns the id that Status and Cancel take; the channel need not be registered.
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;

    const std::map<int, Entry>& Entries() const { return entries; }
    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }

private:
    void Save() const;

    KitFile file;
    std::map<std::string, NotificationChannel> channels;
    // Ordered by id, which Send relies on to find the oldest.
    std::map<int, Entry> entries;
    int lastId = 0;
};

} // namespace kits
