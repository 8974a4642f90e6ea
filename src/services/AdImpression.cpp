/*
 * Passes the revenue of each paid ad on to two analytics services. Enabling subscribes one static
 * handler to the revenue signals of four ad formats, and disabling removes it from the same four.
 */
#include "services/AdImpression.h"

#include "kits/AppAnalyticsKit.h"
#include "kits/AttributionKit.h"
#include "kits/MediationKit.h"

#include <array>

namespace {

// Both OnEnable and OnDisable walk this list, so a format added here is subscribed and
// unsubscribed alike. The pointers refer to signals that the kit owns.
std::array<kits::RevenueSignal*, 4> RevenueOfEachFormat() {
    kits::MediationKit& kit = kits::Mediation();
    return {&kit.Interstitial.RevenuePaid, &kit.Rewarded.RevenuePaid, &kit.BannerRevenuePaid,
            &kit.MediumRectangleRevenuePaid};
}

} // namespace

// Uses no instance state; the component only serves as the owner by which OnDisable finds the
// subscriptions.
void AdImpression::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const kits::AdInfo& adInfo) {
    kits::AppAnalytics().Send("ad_impression", {{"ad_platform", "AppLovin"},
                                                {"ad_source", adInfo.network},
                                                {"ad_unit_name", adInfo.adUnitId},
                                                {"ad_format", adInfo.format},
                                                {"value", adInfo.revenue},
                                                {"currency", "USD"}});
    kits::Attribution().TrackAdRevenue(
        {"applovin_max_sdk", {"USD", adInfo.revenue}, adInfo.network, adInfo.adUnitId, adInfo.placement});
}

void AdImpression::OnEnable() {
    for (kits::RevenueSignal* paid : RevenueOfEachFormat())
        paid->Subscribe(*this, &OnAdRevenuePaidEvent);
}

void AdImpression::OnDisable() {
    for (kits::RevenueSignal* paid : RevenueOfEachFormat())
        paid->Unsubscribe(*this);
}
