/*
 * Keeps a list of notifications by id and mirrors it to a JSON file. The constructor loads it,
 * Send and Cancel change it and call Save, and Status works out its answer from the clock, so
 * nothing has to run when a notification falls due.
 */
#include "kits/local/LocalNotifications.h"

#include "engine/math/Math.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kits {

using engine::Clock::Format;
using nlohmann::json;

namespace {
/// As in a phone's tray, the oldest make room.
constexpr std::size_t MaxKept = 50;
} // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& folder) : file(folder, "notifications.json") {
    file.ReadOrMoveAside([this](const json& saved) {
        lastId = KitFile::WholeNumber(saved, "lastId");
        const json& list = KitFile::Field(saved, "notifications");
        // Checked because a loop over JSON accepts other kinds too: null would pass as an empty
        // list.
        if (!list.is_array())
            throw std::invalid_argument("'notifications' must be a list");
        for (const json& entry : list) {
            const std::string fireTime = KitFile::Text(entry, "fireTime");
            const std::optional<engine::DateTime> time = engine::Clock::Parse(fireTime);
            if (!time)
                throw std::invalid_argument(fmt::format("'fireTime' must be a date, not \"{}\"", fireTime));
            entries[KitFile::WholeNumber(entry, "id")] = {{KitFile::Text(entry, "title"), KitFile::Text(entry, "text"),
                                                           *time, KitFile::Text(entry, "smallIcon"),
                                                           KitFile::Text(entry, "largeIcon")},
                                                          KitFile::Text(entry, "channel")};
        }
    });
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Ids rise with each Send, so the first entry is the oldest sent, whether or not it is due.
    // With ids 1 to 50 kept, the next Send drops 1 and adds 51.
    if (entries.size() >= MaxKept)
        entries.erase(entries.begin());
    // Counts on from the last id even if that entry was cancelled: after 7 is cancelled the next
    // is 8. At the largest int it stays there.
    lastId = engine::SaturatingAdd(lastId, 1);
    entries[lastId] = {notification, channelId};
    Save();
    return lastId;
}

NotificationStatus LocalNotifications::Status(int id) const {
    const auto found = entries.find(id);
    if (found == entries.end())
        return NotificationStatus::Unknown;
    // A time equal to now counts as delivered.
    const bool isDue = found->second.notification.fireTime <= engine::Clock::Now();
    return isDue ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
    if (entries.erase(id) > 0)
        Save();
}

void LocalNotifications::Save() const {
    json list = json::array();
    for (const auto& [id, entry] : entries) {
        const Notification& notification = entry.notification;
        // The constructor requires each of these names, so both places must change together.
        list.push_back({{"id", id},
                        {"channel", entry.channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"fireTime", Format(notification.fireTime)},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon}});
    }
    file.Write({{"lastId", lastId}, {"notifications", list}});
}

} // namespace kits
