#pragma once

#include "kits/RemoteConfigKit.h"

/// The remote-configuration values with their keys and defaults. Nothing is cached: a read after the configuration
/// has arrived sees the new value.
namespace RemoteConfigSDK {

template <class T>
T GetValue_wrapper(const std::string& key, const T& defaultValue) {
    return kits::RemoteConfig().Get(key, defaultValue);
}

int levelCrates();
int stopToShoot();
int altLevels();
std::string adBreakIntTitle();
std::string adBreakIntSubtitle();
/// Seconds.
int adBreakIntTime();
int adIntMidWaypoint();
kits::EventPriority whiteListPriorityLevel();
std::vector<std::string> additionalWhiteListCountries();

} // namespace RemoteConfigSDK
