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

/// What the store sells for real money.
class IAPConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<IAPConfig>& type);

    const std::vector<StoreProduct>& Products() const { return products; }

private:
    /// Each product has an identifier of its own, by which the store sells it and keeps its sales.
    void CheckWritten(const engine::Node& fields) const override;

    std::vector<StoreProduct> products;
};
