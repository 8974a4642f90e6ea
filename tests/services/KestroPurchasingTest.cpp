/*
 * Drives the purchasing service through a recording store. A test starts the services, hands over
 * a paid product with Report or Pay, and reads the answer, Complete or Pending, along with the
 * list of events. Listen plays the store screen, and its deliveries go into the same list as the
 * kits' events, so their order can be compared. It subscribes through the service's Instance, so
 * the services are started first. Tests about saved state keep the save in a temporary folder and
 * use Restart to begin another run on it.
 */
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include "engine/storage/Settings.h"
#include "services/KestroPurchasing.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;
using KestroLibrary::KestroPurchasing;
using kits::PurchaseResult;

namespace {

constexpr const char* Coins = "torvane_coins_10k";

class KestroPurchasingTest : public GameTest {
protected:
    /// Stands in for the store screen.
    SceneObject& Listen() {
        SceneObject& listener = CreateObject("Listener");
        // Both subscriptions belong to the listener object, so a test can take the store screen
        // away by destroying it.
        KestroPurchasing::Instance->OnPurchaseAnalyticEvent().Subscribe(listener, [this](const auto&... values) {
            kit->events.push_back(fmt::format("Analytic {} {} {} {}", values...));
        });
        KestroPurchasing::Instance->OnPurchase.Subscribe(
            listener, [this](const std::string& id, bool) { kit->events.push_back("Delivered " + id); });
        // Drops what the kits noted while starting, so that a test can match the whole list.
        kit->events.clear();
        return listener;
    }
};

TEST_F(KestroPurchasingTest, APurchaseIsReportedDeliveredAndValidatedWithoutLoggingItsReceipt) {
    StartServices();
    Listen();
    KestroPurchasing::Instance->InitiatePurchase(Coins);
    EXPECT_THAT(kit->store.requests, ElementsAre(Coins));
    EXPECT_EQ(kit->store.Pay(Coins), PurchaseResult::Complete);
    EXPECT_THAT(kit->events, ElementsAre("Analytic 1.99 USD torvane_coins_10k t1", "Delivered torvane_coins_10k",
                                         "ValidatePurchase torvane_coins_10k t1 Title USD 1 Home Screen"));
    // Paid gives each product the receipt "secret receipt", so this word in a message would mean
    // that the receipt was logged.
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("secret"))));

    // The publisher throws before it notes anything, so the delivery stays the last event, and the
    // purchase still completes.
    kit->publisher.validationThrows = true;
    EXPECT_EQ(kit->store.Pay(Coins), PurchaseResult::Complete);
    ASSERT_FALSE(kit->events.empty());
    EXPECT_EQ(kit->events.back(), "Delivered torvane_coins_10k");
}

TEST_F(KestroPurchasingTest, APaidPurchaseThatCannotBeDeliveredStaysPending) {
    // Stalled kits deliver no queued answers, so the store is still starting when StartServices
    // returns.
    kit->stalled = true;
    StartServices();
    SceneObject& listener = Listen();
    kits::Product purchase = kit->store.Paid(Coins);
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Pending) << "before the store is ready";

    kit->store.FinishInitializing();
    purchase.available = false;
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Pending) << "unavailable";

    purchase.available = true;
    DestroyImmediate(listener);
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Pending) << "nobody to pay the coins";
    // The refusals leave nothing behind: no analytic event, delivery or validation for a purchase
    // that stays pending.
    EXPECT_THAT(kit->events, IsEmpty());

    Listen();
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Complete);
    EXPECT_THAT(kit->events, Contains("Delivered torvane_coins_10k"));
}

TEST_F(KestroPurchasingTest, APurchaseIsFinishedOnlyOnceItIsSavedAndPaysOnceMeanwhile) {
    const TemporaryFolder folder;
    Restart(folder.Path());
    StartServices();
    KestroPurchasing::Instance->OnPurchase.Subscribe(
        Process(), [](const std::string&, bool) { Settings::SetInt("Packs", Settings::GetInt("Packs") + 1); });
    const kits::Product purchase = kit->store.Paid(Coins);
    // FullDisk lives only inside this lambda, so the next report can write the save again. Both
    // reports carry one transaction, and Packs has to end at 1, not 2.
    const auto reportOnFullDisk = [&] {
        const FullDisk full;
        return kit->store.Report(purchase);
    };
    EXPECT_EQ(reportOnFullDisk(), PurchaseResult::Pending);
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Complete);
    EXPECT_EQ(Settings::GetInt("Packs"), 1);
    // The folder is destroyed at the end of this body, but the run only in the fixture's
    // destructor. This moves the run off the folder first.
    Restart();
}

TEST_F(KestroPurchasingTest, APackIsNotPaidAgainWhenTheGameEndedBeforeTheStoreHeardOfItsDelivery) {
    const TemporaryFolder folder;
    Restart(folder.Path());
    StartServices();
    Listen();
    // A copy, so it outlives the first run's kits and carries the same transaction into the second
    // run.
    const kits::Product purchase = kit->store.Paid(Coins);
    kit->store.Report(purchase);

    Restart(folder.Path());
    StartServices();
    Listen();
    EXPECT_EQ(kit->store.Report(purchase), PurchaseResult::Complete);
    EXPECT_THAT(kit->events, IsEmpty());
    Restart();
}

TEST_F(KestroPurchasingTest, NoAdsNeedsNoListenerButDoesNeedAReceipt) {
    StartServices();
    kits::Product unpaid = kit->store.Paid("torvane_noads");
    unpaid.receipt.clear();
    EXPECT_EQ(kit->store.Report(unpaid), PurchaseResult::Complete);
    EXPECT_FALSE(Settings::GetFlag("NoAdsPurchased"));

    EXPECT_EQ(kit->store.Pay("torvane_noads"), PurchaseResult::Complete);
    EXPECT_TRUE(Settings::GetFlag("NoAdsPurchased"));
}

TEST_F(KestroPurchasingTest, WithoutAStoreNothingIsBoughtAndPricesFallBack) {
    kit->store.startFailure = kits::StoreFailure::Unavailable;
    StartServices();
    KestroPurchasing& service = *KestroPurchasing::Instance;
    service.InitiatePurchase(Coins);
    EXPECT_THAT(kit->store.requests, IsEmpty());
    // The first argument is what comes back when no price is known, either because the store is
    // not ready or because it has no such product.
    EXPECT_EQ(service.GetLocalizedPrice("?", Coins), "?");

    kit->store.FinishInitializing();
    EXPECT_EQ(service.GetLocalizedPrice("?", Coins), "$1.99");
    EXPECT_EQ(service.GetLocalizedPrice("?", "unknown"), "?");
}

} // namespace
