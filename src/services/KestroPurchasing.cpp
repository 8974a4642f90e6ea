/*
 * Connects the platform's store to the game. OnCreate collects the products and starts the store,
 * which answers through OnInitialized and later reports purchases to ProcessPurchases. Each
 * purchase passes CheckPurchase, which either settles the answer or delivers the goods through
 * Deliver and leaves the answer open. ProcessPurchases then commits the settings once for the
 * whole batch and turns each open answer into complete or pending. The order matters: answering
 * complete before the commit could lose goods that were paid for.
 */
#include "services/KestroPurchasing.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "kits/PublisherKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace KestroLibrary {

using namespace engine;
using kits::Product;
using kits::ProductType;
using kits::PurchaseResult;

namespace {
/// Saved in one commit with the goods. The store reports a purchase again when the save could not be written, or when
/// the game ended before the store had noted the answer.
std::string DeliveredKey(const Product& product) {
    // A transaction id of "T1" gives the key "Delivered_T1".
    return "Delivered_" + product.transactionId;
}

bool WasDelivered(const Product& product) {
    // Purchases without a transaction id would all share one key, and the first would block the
    // rest, so they never count as delivered.
    return !product.transactionId.empty() && Settings::GetFlag(DeliveredKey(product));
}

/// The player has the goods by now, whatever the publisher makes of the receipt.
void ValidateWithPublisher(const Product& product) {
    // An exception let through here would leave ProcessPurchases before its commit, although the
    // goods have been handed out.
    try {
        const kits::Item item{product.title, product.currencyCode, TruncateToInt(product.price)};
        kits::Publisher().ValidateAndLog(
            {product.definition.id, product.transactionId, product.receipt, {.items = {item}}, "Home Screen"});
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
}
} // namespace

void KestroPurchasing::IAPData::Describe(TypeBuilder<IAPData>& type) {
    type.Required("id", &IAPData::id).Field("googleId", &IAPData::googleId).Field("appleId", &IAPData::appleId);
}

void KestroPurchasing::Describe(TypeBuilder<KestroPurchasing>& type) {
    type.ClassField("Instance", Instance)
        .Field("consumables", &KestroPurchasing::consumables)
        .Field("nonConsumables", &KestroPurchasing::nonConsumables)
        .Field("subscriptions", &KestroPurchasing::subscriptions)
        .Field("onRestoreFailed", &KestroPurchasing::onRestoreFailed)
        .Field("onRestoreSuccess", &KestroPurchasing::onRestoreSuccess)
        .Field("checkPurchases", &KestroPurchasing::checkPurchases);
}

void KestroPurchasing::OnCreate() {
    // A second copy, such as one from a scene loaded later, removes itself and returns before it
    // can register products or start the store again.
    if (Instance && Instance != this) {
        DestroyImmediate(*this);
        return;
    }
    Instance = this;
    KeepAcrossScenes(GetObject());

    builder.testStoreAsksUser = true;
    // All three lists must be in the builder before Initialize receives it.
    AddProducts(consumables, ProductType::Consumable);
    AddProducts(nonConsumables, ProductType::NonConsumable);
    AddProducts(subscriptions, ProductType::Subscription);
    kits::Store().Initialize(*this, *this, builder);
}

void KestroPurchasing::AddProducts(const std::vector<IAPData>& products, ProductType type) {
    for (const IAPData& product : products)
        builder.products.push_back(
            {product.id, type, {{"GooglePlay", product.googleId}, {"MacAppStore", product.appleId}}});
}

void KestroPurchasing::OnInitialized(kits::StoreController& controller, kits::StoreExtensions& extensions) {
    // Both pointers are set before the flag, because the other methods take isInitialized as leave
    // to use the controller.
    _controller = &controller;
    _extensions = &extensions;
    isInitialized = true;
    Log::Info("The purchase kit has initialised");
    if (checkPurchases)
        RestorePurchases();
}

void KestroPurchasing::OnInitializeFailed(kits::StoreFailure reason) {
    Log::Error("The purchase kit failed to initialise: " + EnumName(reason));
}

void KestroPurchasing::OnInitializeFailed(kits::StoreFailure reason, const std::string& message) {
    Log::Error("The purchase kit failed to initialise: " + EnumName(reason) + ":" + message);
}

void KestroPurchasing::InitiatePurchase(const std::string& productId) const {
    // A request made before the store is ready is dropped, not queued.
    if (isInitialized)
        _controller->Purchase(productId);
}

std::string KestroPurchasing::GetLocalizedPrice(const std::string& orgString, const std::string& id) const {
    // Falls back to the caller's text in two cases: the store is not ready, or it does not know
    // the id.
    const Product* product = isInitialized ? _controller->FindProduct(id) : nullptr;
    return product ? product->priceText : orgString;
}

void KestroPurchasing::RestorePurchases() {
    if (!isInitialized)
        return;
    Log::Info("Restore Purchase IN");
    checkPurchases = _extensions == nullptr;
}

void KestroPurchasing::OnPurchaseFailed(const Product& product, kits::PurchaseFailure reason) {
    Log::Error(fmt::format("The purchase '{}' failed: {}", product.transactionId, EnumName(reason)));
}

PurchaseResult KestroPurchasing::ProcessPurchase(const Product& product) {
    // Treats the single purchase as a batch of one. There is one result for each purchase, so
    // front() always has a value.
    return ProcessPurchases({&product, 1}).front();
}

std::vector<PurchaseResult> KestroPurchasing::ProcessPurchases(std::span<const Product> purchases) {
    std::vector<std::optional<PurchaseResult>> checked;
    for (const Product& product : purchases) {
        Log::Info("Initiate Purchase: " + product.definition.id);
        checked.push_back(CheckPurchase(product, false));
    }
    // A purchase is finished only once what it paid is on the disk; all of them are written in one commit.
    const bool committed =
        std::ranges::none_of(checked, [](const auto& result) { return !result; }) || Settings::Sync();
    // Results keep the order of the purchases. If the checks gave open, pending, open, a
    // successful commit answers complete, pending, complete, and a failed one answers pending for
    // all three. With no open answer, no commit is made.
    std::vector<PurchaseResult> results;
    for (const std::optional<PurchaseResult>& result : checked)
        results.push_back(result.value_or(committed ? PurchaseResult::Complete : PurchaseResult::Pending));
    return results;
}

// An empty result means the goods are in place but perhaps not yet saved. That includes a
// consumable delivered before: its earlier commit may have failed, so it has to go through another
// one.
std::optional<PurchaseResult> KestroPurchasing::CheckPurchase(const Product& product, bool restore) {
    // Before the store is ready nothing is delivered; a purchase with a receipt stays pending so
    // that it can be reported again.
    if (!isInitialized)
        return product.receipt.empty() ? PurchaseResult::Complete : PurchaseResult::Pending;
    if (product.receipt.empty()) {
        Log::Error("No Receipt");
        return PurchaseResult::Complete;
    }
    if (!product.available) {
        Log::Error("Not Available To Purchase");
        return PurchaseResult::Pending;
    }
    // Non-consumables and subscriptions carry no delivery mark and are delivered at every report,
    // so handlers of OnPurchase must tolerate repeats.
    if (product.definition.type != ProductType::Consumable) {
        Deliver(product, restore);
    } else if (!WasDelivered(product)) {
        // Checked before the mark is set. Otherwise the purchase would be marked as delivered with
        // nobody there to pay it out.
        if (!OnPurchase.HasSubscribers())
            return PurchaseResult::Pending;
        Settings::SetFlag(DeliveredKey(product));
        Deliver(product, restore);
    }
    return std::nullopt;
}

// The order is fixed: analytics first, then the game manager and the OnPurchase handlers, and the
// publisher's validation last. The handlers run before ProcessPurchases commits, so what they
// write to the settings is saved together with the delivery mark.
void KestroPurchasing::Deliver(const Product& product, bool restore) const {
    const std::string& id = product.definition.id;
    onPurchaseAnalyticEvent.Raise(product.price, product.currencyCode, id, product.transactionId);
    Log::Info("Valid Purchase. Giving Item: " + id);
    GameManager::OnPurchaseActivated(id, restore);
    OnPurchase.Raise(id, restore);
    ValidateWithPublisher(product);
}

} // namespace KestroLibrary
