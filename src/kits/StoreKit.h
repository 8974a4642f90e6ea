#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"
#include "kits/Kit.h"

#include <map>
#include <span>
#include <vector>

namespace kits {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds; ///< By the store's name.
};

struct StoreConfig {
    std::vector<ProductDefinition> products;
    bool testStoreAsksUser = false; ///< A test store shows the dialogue that a player would see.
};

/// What the store knows of a product and, when it reports a purchase, of that purchase.
struct Product {
    ProductDefinition definition;
    std::string title;
    double price = 0;
    std::string priceText;
    std::string currencyCode;
    bool available = true;
    std::string transactionId; ///< No two purchases share one.
    std::string receipt;       ///< Empty without a purchase. Never logged.
};

enum class StoreFailure { Unavailable, NoProducts, UnknownApp };
ENGINE_ENUM(StoreFailure, Unavailable, NoProducts, UnknownApp)

enum class PurchaseFailure { Cancelled, Declined, ProductUnavailable, AlreadyOwned, StoreBusy };
ENGINE_ENUM(PurchaseFailure, Cancelled, Declined, ProductUnavailable, AlreadyOwned, StoreBusy)

/// A pending purchase stays unfinished, and the store reports it again later.
enum class PurchaseResult { Complete, Pending };

/// A store that has initialised.
class StoreController {
public:
    virtual void Purchase(const std::string& productId) = 0;
    /// Null when the store has no such product.
    virtual const Product* FindProduct(const std::string& productId) const = 0;

protected:
    ~StoreController() = default;
};

/// The base of what one particular store can do besides. The game uses none of that.
class StoreExtensions {};

class StoreListener {
public:
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    virtual void OnInitializeFailed(StoreFailure reason, const std::string& message) = 0;
    virtual PurchaseResult ProcessPurchase(const Product& product) = 0;
    /// Purchases reported together, such as those that a store kept while the game was away: each is processed as by
    /// ProcessPurchase, and what they pay is saved in one commit. The results are in their order.
    virtual std::vector<PurchaseResult> ProcessPurchases(std::span<const Product> purchases) {
        std::vector<PurchaseResult> results;
        for (const Product& purchase : purchases)
            results.push_back(ProcessPurchase(purchase));
        return results;
    }
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    /// Both last as long as the kit.
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;

protected:
    ~StoreListener() = default;
};

/// The in-app-purchase kit.
class StoreKit : public Kit {
public:
    /// `listener` is called for as long as `owner` lives.
    virtual void Initialize(engine::Object& owner, StoreListener& listener, const StoreConfig& config) = 0;
};

inline StoreKit& Store() {
    return Current<StoreKit>();
}

} // namespace kits
