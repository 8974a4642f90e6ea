#pragma once

#include <functional>
#include <string>

namespace kits {

/// What becomes of a request for a full-screen ad.
enum class AdFate {
    Shown,
    Clicked, ///< Shown, and clicked at once.
    Fails,
    Stalls, ///< It is never answered.
};

/// What becomes of a request for a purchase.
enum class PurchaseFate {
    Offered, ///< The dialogue opens.
    Fails,
    Stalls, ///< It is never answered.
};

/// How the local kits behave. As they stand, everything works and nothing reaches the device.
struct LocalKitOptions {
    /// Each is asked once for every request.
    std::function<AdFate()> nextAd = [] { return AdFate::Shown; };
    std::function<PurchaseFate()> nextPurchase = [] { return PurchaseFate::Offered; };

    /// `strength` runs from 0 to 1.
    std::function<void(float strength, float seconds)> rumble = [](float, float) {};
    std::function<void(const std::string& address)> openLink = [](const std::string&) {};
};

} // namespace kits
