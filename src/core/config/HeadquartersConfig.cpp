#include "core/config/HeadquartersConfig.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

using namespace engine;

void HqUpgradeTypeCosts::Describe(TypeBuilder<HqUpgradeTypeCosts>& type) {
    type.Required("hqUpgradeType", &HqUpgradeTypeCosts::hqUpgradeType).Required("costs", &HqUpgradeTypeCosts::costs);
}

void HeadquarterData::Describe(TypeBuilder<HeadquarterData>& type) {
    type.Field("hqName", &HeadquarterData::hqName)
        .Required("hqType", &HeadquarterData::hqType)
        .Field("maxHeroLevel", &HeadquarterData::maxHeroLevel)
        .Field("upgradeCosts", &HeadquarterData::upgradeCosts);
}

void HeadquartersConfig::Describe(TypeBuilder<HeadquartersConfig>& type) {
    type.Field("hqData", &HeadquartersConfig::hqData);
}

const HqUpgradeTypeCosts* HeadquartersConfig::FindCosts(HeadQuarterType hqType, HQUpgradeType upgradeType) const {
    const auto headquarter = std::ranges::find(hqData, hqType, &HeadquarterData::HqType);
    if (headquarter == hqData.end())
        return nullptr;
    const std::vector<HqUpgradeTypeCosts>& tracks = headquarter->UpgradeCosts();
    const auto track = std::ranges::find(tracks, upgradeType, &HqUpgradeTypeCosts::HqUpgradeType);
    return track == tracks.end() ? nullptr : &*track;
}
