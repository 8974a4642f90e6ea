/*
 * Describes the store's products and checks them against PaidProducts, the game's own table of
 * what it pays out for. The match must be one to one: each row names a known product, no two rows
 * share an id, and no paid product lacks a row.
 */
#include "core/config/IAPConfig.h"

#include "engine/content/NameSlips.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace engine;

void StoreProduct::Describe(TypeBuilder<StoreProduct>& type) {
    type.Field("icon", &StoreProduct::icon)
        .Field("productName", &StoreProduct::productName)
        .NotEmpty()
        .Field("price", &StoreProduct::price)
        .Limit(FieldLimit::NotNegative)
        .Required("productId", &StoreProduct::productId)
        .NotEmpty();
}

void IAPConfig::Describe(TypeBuilder<IAPConfig>& type) {
    type.Field("products", &IAPConfig::products).NotEmpty();
}

void IAPConfig::CheckWritten(const Node& fields) const {
    // Remembers the node of the first row for each id. The pointers lead into 'items', which
    // outlives their use here.
    std::map<std::string, const Node*> written;
    const std::vector<Node>& items = fields["products"].Items();
    // Copied into strings so that the ids can be searched and also offered as suggestions for a
    // misspelt one.
    std::vector<std::string> paid;
    for (const PaidProduct& product : PaidProducts)
        paid.emplace_back(product.id);
    // Bounded by both sizes, because products and written nodes are paired by index and the two
    // lists may differ in length.
    for (std::size_t i = 0; i < products.size() && i < items.size(); ++i) {
        const std::string& id = products[i].ProductId();
        if (std::ranges::find(paid, id) == paid.end())
            items[i]["productId"].Fail(
                fmt::format("the game pays out for no product '{}'{}", id, NameSlips::Suggestion(id, paid)));
        // On a repeat, try_emplace returns the entry already there, so the message names the place
        // of the earlier row.
        if (const auto [first, isNew] = written.try_emplace(id, &items[i]); !isNew)
            items[i].Fail(fmt::format("the productId '{}' is also that of the product at {}", first->first,
                                      first->second->Place()));
    }
    // Runs after the loop, once 'written' holds the ids of all the rows compared. It is skipped
    // when the field was not written, as there is then no list to place the failure on.
    if (fields["products"])
        for (const std::string& id : paid)
            if (!written.contains(id))
                fields["products"].Fail(fmt::format("the store has no row for '{}', which the game sells", id));
}
