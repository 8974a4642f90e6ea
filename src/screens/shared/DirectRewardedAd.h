#pragma once

#include "engine/base/Signal.h"

/// A rewarded ad that a screen runs with handlers of its own instead of through AdsManager. The game stands still
/// and silent from its display until it pays, fails or is closed, whichever comes first; only that outcome is told.
class DirectRewardedAd {
public:
    /// Each is optional.
    struct Reactions {
        std::function<void(const std::string& adUnitId)> displayed = nullptr;
        std::function<void()> rewarded = nullptr;
        std::function<void(const std::string& adUnitId, const std::string& errorName)> failed = nullptr;
        std::function<void()> closed = nullptr;
    };

    /// Replaces a request that has not ended. This object must last as long as `owner`.
    void Show(engine::Object& owner, const std::string& placement, const Reactions& reactions);

private:
    void End(const std::function<void()>& reaction);
    void Detach();

    std::vector<engine::Subscription> handlers;
};
