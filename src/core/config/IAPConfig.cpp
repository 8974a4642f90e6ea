#include "core/config/IAPConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <map>

using namespace engine;

void StoreProduct::Describe(TypeBuilder<StoreProduct>& type) {
    type.Field("icon", &StoreProduct::icon)
        .Field("productName", &StoreProduct::productName)
        .Field("price", &StoreProduct::price)
        .Limit(FieldLimit::NotNegative)
        .Required("productId", &StoreProduct::productId)
        .NotEmpty();
}

void IAPConfig::Describe(TypeBuilder<IAPConfig>& type) {
    type.Field("products", &IAPConfig::products).NotEmpty();
}

void IAPConfig::CheckWritten(const Node& fields) const {
    std::map<std::string, const Node*> written;
    const std::vector<Node>& items = fields["products"].Items();
    for (std::size_t i = 0; i < products.size() && i < items.size(); ++i)
        if (const auto [first, isNew] = written.try_emplace(products[i].ProductId(), &items[i]); !isNew)
            items[i].Fail(fmt::format("the productId '{}' is also that of the product at {}", first->first,
                                      first->second->Place()));
}
