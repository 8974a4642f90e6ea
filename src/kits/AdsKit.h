#pragma once

#include "kits/Kit.h"

#include <functional>
#include <string>

namespace kits {

/// The publisher's ads facade. The callbacks of the MediationKit tell in full how an ad went.
class AdsKit : public Kit {
public:
    /// May be empty. It runs after the mediation kit's callback for the same moment.
    using Callback = std::function<void()>;

    virtual void ShowRewarded(const std::string& placement, Callback onReward, Callback onClosed) = 0;
    virtual void ShowInterstitial(const std::string& placement, Callback onClosed) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

inline AdsKit& Ads() {
    return Current<AdsKit>();
}

} // namespace kits
