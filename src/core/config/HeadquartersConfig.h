#pragma once

#include "core/config/HeadQuarterType.h"
#include "engine/content/Asset.h"

/// The price list of one upgrade track.
class HqUpgradeTypeCosts {
public:
    static void Describe(engine::TypeBuilder<HqUpgradeTypeCosts>& type);

    HQUpgradeType HqUpgradeType() const { return hqUpgradeType; }
    /// Coins for level 1, 2 and so on. The track has as many levels as there are prices.
    const std::vector<int>& Costs() const { return costs; }

private:
    HQUpgradeType hqUpgradeType = HQUpgradeType::None;
    std::vector<int> costs;
};

class HeadquarterData {
public:
    static void Describe(engine::TypeBuilder<HeadquarterData>& type);

    const std::string& HqName() const { return hqName; }
    HeadQuarterType HqType() const { return hqType; }
    int MAXHeroLevel() const { return maxHeroLevel; }
    const std::vector<HqUpgradeTypeCosts>& UpgradeCosts() const { return upgradeCosts; }
    /// One price list for each track.
    void CheckRead() const;

private:
    std::string hqName;
    HeadQuarterType hqType = HeadQuarterType::None;
    int maxHeroLevel = 0;
    std::vector<HqUpgradeTypeCosts> upgradeCosts;
};

/// The names and prices of the headquarters, in the order the player moves through them.
class HeadquartersConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<HeadquartersConfig>& type);

    const std::vector<HeadquarterData>& HqData() const { return hqData; }
    /// Null when the track has no price list.
    const HqUpgradeTypeCosts* FindCosts(HeadQuarterType hqType, HQUpgradeType upgradeType) const;

private:
    std::vector<HeadquarterData> hqData;
};
