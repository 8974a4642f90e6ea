/*
 * Turns each game-analytics call into one named event with a flat list of fields and passes it to
 * the sink at once. Enum values go out as their names.
 */
#include "kits/local/LocalAnalytics.h"

namespace kits {

using engine::EnumName;

void LocalAnalytics::Initialize() {
    // Only records that the call was made: the other events are written with or without it.
    initializeCalled = true;
    Write("AnalyticsStarted");
}

void LocalAnalytics::Design(const std::string& path, std::optional<float> value, const Parameters& fields) {
    // The caller's fields go under a prefix, so that one named "path" or "value" is not mistaken
    // for these: a value of 2 and a field x give path, value and custom.x.
    Parameters all{{"path", path}};
    if (value)
        all.push_back({"value", double{*value}});
    Append(all, "custom.", fields);
    Write("Design", all);
}

void LocalAnalytics::Progression(ProgressionStatus status, const std::string& first, const std::string& second,
                                 const std::string& third) {
    Write("Progression", {{"status", EnumName(status)}, {"first", first}, {"second", second}, {"third", third}});
}

void LocalAnalytics::Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId) {
    Write("Resource", {{"flow", EnumName(flow)},
                       {"currency", currency},
                       {"amount", amount},
                       {"itemType", itemType},
                       {"itemId", itemId}});
}

void LocalAnalytics::Ad(AdAction action, AdFormat format, const std::string& adKit, const std::string& placement) {
    Write("Ad",
          {{"action", EnumName(action)}, {"format", EnumName(format)}, {"adKit", adKit}, {"placement", placement}});
}

void LocalAnalytics::SetCustomDimension01(const std::string& value) {
    Write("CustomDimension01", {{"value", value}});
}

} // namespace kits
