#include "kits/local/LocalNotifications.h"

#include "engine/math/Math.h"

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
        lastId = KitFile::WholeNumber(saved.at("lastId"));
        for (const json& entry : saved.at("notifications")) {
            const engine::DateTime time = engine::Clock::Parse(entry.at("fireTime").get<std::string>()).value();
            entries[KitFile::WholeNumber(entry.at("id"))] = {
                {entry.at("title"), entry.at("text"), time, entry.at("smallIcon"), entry.at("largeIcon")},
                entry.at("channel")};
        }
    });
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    if (entries.size() >= MaxKept)
        entries.erase(entries.begin());
    lastId = engine::SaturatingAdd(lastId, 1);
    entries[lastId] = {notification, channelId};
    Save();
    return lastId;
}

NotificationStatus LocalNotifications::Status(int id) const {
    const auto found = entries.find(id);
    if (found == entries.end())
        return NotificationStatus::Unknown;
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
