#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace kits {

/// What the test store sells, by product identifier.
class TestStorePrices final : public engine::Asset {
public:
    struct Offer {
        static void Describe(engine::TypeBuilder<Offer>& type) {
            type.Required("title", &Offer::title).NotEmpty().Required("price", &Offer::price);
        }

        std::string title;
        double price = 0; ///< US dollars.
    };

    static void Describe(engine::TypeBuilder<TestStorePrices>& type) {
        type.Required("offers", &TestStorePrices::offers).NotEmpty();
    }

    /// Null for a product that is not on sale.
    const Offer* Find(std::string_view productId) const { return offers.Find(productId); }

private:
    engine::NamedList<Offer> offers;
};

} // namespace kits
