#pragma once

#include "engine/base/Object.h"

#include <functional>

/// A rewarded ad that a screen runs with handlers of its own instead of through AdsManager. The game stands still
/// and silent until it pays, fails or is closed; only the first of these is told.
namespace DirectRewardedAd {

/// Each is optional.
struct Reactions {
    std::function<void(const std::string& adUnitId)> displayed;
    std::function<void()> rewarded;
    std::function<void(const std::string& adUnitId, const std::string& errorName)> failed;
    std::function<void()> closed;
};

/// Replaces any request that has not ended. Nothing is told once `owner` is destroyed.
void Show(engine::Object& owner, const std::string& placement, const Reactions& reactions);

} // namespace DirectRewardedAd
