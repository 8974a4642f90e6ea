#pragma once

#include "engine/scene/Component.h"

namespace kits {
struct AdInfo;
}

/// While it is enabled, reports every paid ad impression to the app-analytics and attribution kits.
class AdImpression final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdImpression>&) {}

    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const kits::AdInfo& adInfo);

private:
    void OnEnable() override;
    void OnDisable() override;
};
