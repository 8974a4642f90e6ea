#pragma once

#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}

class StoreProduct {
public:
    static void Describe(engine::TypeBuilder<StoreProduct>& type);

    engine::Ref<engine::Sprite> Icon() const { return icon; }
    const std::string& ProductName() const { return productName; }
    /// Shown until the store reports a price of its own.
    float Price() const { return price; }
    const std::string& ProductId() const { return productId; }

private:
    engine::Ref<engine::Sprite> icon;
    std::string productName;
    float price = 0;
    std::string productId;
};

/// A product that the game pays out for when it is bought: a pack of coins, or no coins for the one that takes the ads
/// away.
struct PaidProduct {
    std::string_view id;
    int coins = 0;
};
/// All that the game sells for real money.
inline constexpr PaidProduct PaidProducts[] = {
    {"torvane_noads", 0},
    {"torvane_coins_10k", 10'000},
    {"torvane_coins_100k", 100'000},
    {"torvane_coins_500k", 500'000},
};

/// The store's rows, one for each of `PaidProducts`.
class IAPConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<IAPConfig>& type);

    const std::vector<StoreProduct>& Products() const { return products; }

private:
    /// Each product has an identifier of its own, by which the store sells it and keeps its sales, and one that the
    /// game pays out for; a list that is written lists all of those.
    void CheckWritten(const engine::Node& fields) const override;

    std::vector<StoreProduct> products;
};
