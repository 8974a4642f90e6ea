#pragma once

#include "kits/Kit.h"

#include <string>

namespace kits {

/// The publisher's ads facade. How an ad went is told by the callbacks of the MediationKit.
class AdsKit : public Kit {
public:
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

inline AdsKit& Ads() {
    return Current<AdsKit>();
}

} // namespace kits
