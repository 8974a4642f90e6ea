#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "kits/StoreKit.h"

#include <optional>

namespace KestroLibrary {

/// The purchase service: registers the products with the store, starts purchases and delivers what the store reports.
/// A purchase is finished only once its delivery is saved, and a consumable is delivered once however often it is
/// reported.
class KestroPurchasing final : public engine::Component, public kits::StoreListener {
public:
    struct IAPData {
        static void Describe(engine::TypeBuilder<IAPData>& type);

        std::string id;
        std::string googleId;
        std::string appleId;
    };

    /// Product id, and whether it is a restore.
    using PurchaseEvent = engine::Signal<std::string, bool>;
    /// Price, currency code, product id, transaction id.
    using AnalyticEvent = engine::Signal<double, std::string, std::string, std::string>;

    static inline engine::Ref<KestroPurchasing> Instance;

    static void Describe(engine::TypeBuilder<KestroPurchasing>& type);

    /// The service exists and its store has initialised.
    static bool IsReady() { return Instance && Instance->isInitialized; }

    bool IsInitialized() const { return isInitialized; }
    void InitiatePurchase(const std::string& productId) const;
    /// `orgString` until the store has a price for the product.
    std::string GetLocalizedPrice(const std::string& orgString, const std::string& id) const;
    /// Only logs: the store reports what is owned at every start.
    void RestorePurchases();

    AnalyticEvent& OnPurchaseAnalyticEvent() { return onPurchaseAnalyticEvent; }
    engine::BoundEvent& OnRestoreFailed() { return onRestoreFailed; }
    engine::BoundEvent& OnRestoreSuccess() { return onRestoreSuccess; }

    void OnInitializeFailed(kits::StoreFailure reason) override;
    void OnInitializeFailed(kits::StoreFailure reason, const std::string& message) override;
    kits::PurchaseResult ProcessPurchase(const kits::Product& product) override;
    std::vector<kits::PurchaseResult> ProcessPurchases(std::span<const kits::Product> purchases) override;
    void OnPurchaseFailed(const kits::Product& product, kits::PurchaseFailure reason) override;
    void OnInitialized(kits::StoreController& controller, kits::StoreExtensions& extensions) override;

    /// Raised for every delivered purchase. A consumable stays pending while nobody listens.
    PurchaseEvent OnPurchase;

private:
    void OnCreate() override;

    void AddProducts(const std::vector<IAPData>& products, kits::ProductType type);
    /// Nothing when the purchase is complete once what it paid is committed.
    std::optional<kits::PurchaseResult> CheckPurchase(const kits::Product& product, bool restore);
    void Deliver(const kits::Product& product, bool restore) const;

    std::vector<IAPData> consumables;
    std::vector<IAPData> nonConsumables;
    std::vector<IAPData> subscriptions;
    AnalyticEvent onPurchaseAnalyticEvent;
    engine::BoundEvent onRestoreFailed;
    engine::BoundEvent onRestoreSuccess;
    bool checkPurchases = false;
    bool isInitialized = false;
    kits::StoreConfig builder;
    kits::StoreController* _controller = nullptr;
    kits::StoreExtensions* _extensions = nullptr;
};

} // namespace KestroLibrary
