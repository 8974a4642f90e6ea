#include "core/config/IAPConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

using namespace engine;

void StoreProduct::Describe(TypeBuilder<StoreProduct>& type) {
    type.Field("icon", &StoreProduct::icon)
        .Field("productName", &StoreProduct::productName)
        .Field("price", &StoreProduct::price)
        .Limit(FieldLimit::NotNegative)
        .Required("productId", &StoreProduct::productId);
}

void IAPConfig::Describe(TypeBuilder<IAPConfig>& type) {
    type.Field("products", &IAPConfig::products).NotEmpty();
}
