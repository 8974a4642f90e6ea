#pragma once

#include "engine/math/Random.h"
#include "kits/StoreKit.h"
#include "kits/local/AnswerQueue.h"
#include "kits/local/KitFile.h"
#include "kits/local/KitScreen.h"
#include "kits/local/LocalKitOptions.h"

namespace kits {

/// A store that charges nothing. It keeps owned and unfinished purchases in test-store.json, reports both at every
/// start, and goes on reporting the unfinished ones until the game takes them.
class TestStore final : public StoreKit, public StoreController, public StoreExtensions {
public:
    /// Real time.
    static constexpr float SecondsBetweenReports = 2;

    TestStore(const std::filesystem::path& folder, AnswerQueue& answers, std::function<PurchaseFate()> nextFate);

    void Initialize(engine::Object& owner, StoreListener& newListener, const StoreConfig& config) override;
    void Purchase(const std::string& productId) override;
    const Product* FindProduct(const std::string& productId) const override;

    /// Once a frame.
    void Update();
    void CheckScreens() const { dialogue.Check(); }

private:
    struct Sale {
        std::string productId;
        std::string transactionId;
        bool finished = false;
    };

    void Offer(const std::string& productId, PurchaseFate fate);
    void Sell(const std::string& productId);
    void Refuse(const std::string& productId, PurchaseFailure reason) const;
    void Report(bool finishedToo);
    Product ProductOrStandIn(const std::string& productId) const;
    /// False when the file could not be written.
    bool Save() const;

    KitFile file;
    AnswerQueue& answers;
    std::function<PurchaseFate()> nextFate;
    engine::Ref<engine::Object> listenerOwner;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    bool asksUser = true;
    KitScreen dialogue{"test_store",
                       {{"Product", KitWidget::Kind::Text},
                        {"Price", KitWidget::Kind::Text},
                        {"TestStoreBuy", KitWidget::Kind::Button},
                        {"TestStoreCancel", KitWidget::Kind::Button}}};
    std::vector<Sale> sales; ///< A consumable is forgotten once it is finished.
    int salesMade = 0;
    engine::Generator idSource; ///< For the part of a transaction id that nothing else decides.
    float secondsSinceReport = 0;
};

} // namespace kits
