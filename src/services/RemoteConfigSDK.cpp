/*
 * Each getter pairs one key with its default and passes both to GetValue_wrapper, whose value type
 * follows from the default.
 */
#include "services/RemoteConfigSDK.h"

namespace RemoteConfigSDK {

int levelCrates() {
    return GetValue_wrapper("levelCrates", 0);
}

int stopToShoot() {
    return GetValue_wrapper("stopToShoot", 0);
}

int altLevels() {
    return GetValue_wrapper("altLevels", 0);
}

// The default is wrapped in std::string because T is deduced from it; a bare literal would deduce
// a char array, which a function cannot return.
std::string adBreakIntTitle() {
    return GetValue_wrapper("ad_break_int_title", std::string("AD BREAK"));
}

std::string adBreakIntSubtitle() {
    return GetValue_wrapper("ad_break_int_subtitle", std::string());
}

int adBreakIntTime() {
    return GetValue_wrapper("ad_break_int_time", 3);
}

int adIntMidWaypoint() {
    return GetValue_wrapper("ad_int_midwaypoint", 1);
}

kits::EventPriority whiteListPriorityLevel() {
    return GetValue_wrapper("whitelist_priorityLevel", kits::EventPriority::P2);
}

std::vector<std::string> additionalWhiteListCountries() {
    return GetValue_wrapper("additional_whiteListCountries", std::vector<std::string>());
}

} // namespace RemoteConfigSDK
