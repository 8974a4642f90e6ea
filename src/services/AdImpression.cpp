#include "services/AdImpression.h"

#include "kits/AppAnalyticsKit.h"
#include "kits/AttributionKit.h"
#include "kits/MediationKit.h"

void AdImpression::OnAdRevenuePaidEvent(const kits::AdInfo& ad) {
    kits::AppAnalytics().Send("ad_impression", {{"ad_platform", "AppLovin"},
                                                {"ad_source", ad.network},
                                                {"ad_unit_name", ad.adUnitId},
                                                {"ad_format", ad.format},
                                                {"value", ad.revenue},
                                                {"currency", "USD"}});
    kits::Attribution().TrackAdRevenue(
        {"applovin_max_sdk", {"USD", ad.revenue}, ad.network, ad.adUnitId, ad.placement});
}

void AdImpression::OnEnable() {
    kits::Mediation().RevenuePaid.Subscribe(*this, &OnAdRevenuePaidEvent);
}

void AdImpression::OnDisable() {
    kits::Mediation().RevenuePaid.Unsubscribe(*this);
}
