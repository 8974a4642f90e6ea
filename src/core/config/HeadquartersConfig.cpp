/*
 * Describes the headquarters with their upgrade prices and looks up the price list for one track.
 * The data nests in three levels: the config lists headquarters, each of these lists tracks, and
 * each track lists its prices. The check for repeated tracks lets the lookup stop at its first
 * match.
 */
#include "core/config/HeadquartersConfig.h"

#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

void HqUpgradeTypeCosts::Describe(TypeBuilder<HqUpgradeTypeCosts>& type) {
    // The list may not be empty, so a track that is present has at least one level. A price of 0
    // is allowed.
    type.Required("hqUpgradeType", &HqUpgradeTypeCosts::hqUpgradeType)
        .Required("costs", &HqUpgradeTypeCosts::costs)
        .Limit(FieldLimit::NotNegative)
        .NotEmpty();
}

void HeadquarterData::Describe(TypeBuilder<HeadquarterData>& type) {
    type.Field("hqName", &HeadquarterData::hqName)
        .NotEmpty()
        .Required("hqType", &HeadquarterData::hqType)
        .Field("maxHeroLevel", &HeadquarterData::maxHeroLevel)
        .Limit(FieldLimit::Positive)
        .Field("upgradeCosts", &HeadquarterData::upgradeCosts)
        .NotEmpty();
}

void HeadquarterData::CheckRead() const {
    // A track counts itself, so 1 is the normal result and 2 or more means a repeat. FindCosts
    // would return only the first of two lists and leave the other unused.
    for (const HqUpgradeTypeCosts& track : upgradeCosts)
        if (std::ranges::count(upgradeCosts, track.HqUpgradeType(), &HqUpgradeTypeCosts::HqUpgradeType) > 1)
            throw std::runtime_error(fmt::format("{} lists the prices for {} twice in 'upgradeCosts'", hqName,
                                                 EnumName(track.HqUpgradeType())));
}

void HeadquartersConfig::Describe(TypeBuilder<HeadquartersConfig>& type) {
    type.Field("hqData", &HeadquartersConfig::hqData).NotEmpty();
}

const HqUpgradeTypeCosts* HeadquartersConfig::FindCosts(HeadQuarterType hqType, HQUpgradeType upgradeType) const {
    const auto headquarter = std::ranges::find(hqData, hqType, &HeadquarterData::HqType);
    // An unknown headquarters and a missing track both give null, so callers cannot tell them
    // apart by the result.
    if (headquarter == hqData.end())
        return nullptr;
    const std::vector<HqUpgradeTypeCosts>& tracks = headquarter->UpgradeCosts();
    const auto track = std::ranges::find(tracks, upgradeType, &HqUpgradeTypeCosts::HqUpgradeType);
    // The pointer leads into hqData itself and not to a copy, so it is valid only as long as this
    // config and its lists stay in place.
    return track == tracks.end() ? nullptr : &*track;
}
