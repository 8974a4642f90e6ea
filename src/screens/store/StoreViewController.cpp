/*
 * Runs the store menu: builds a row for each product, starts purchases, pays out what the purchase
 * service reports and keeps the free gift's timer. A tap on a row goes through MakePurchase to
 * KestroPurchasing, and the result comes back later through the events that OnStart subscribes to.
 * The gift's state rests on one saved time: GetFreeCoins clears it, CountDown writes the next one,
 * and CheckFreeCoinsTimer reads it at the start to choose between ready and waiting. The rows are
 * built by a separate routine once the store is ready, so a purchase can arrive before its row
 * exists.
 */
#include "screens/store/StoreViewController.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/IAPConfig.h"
#include "core/progress/Core.h"
#include "core/progress/Strings.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AdsKit.h"
#include "kits/AnalyticsKit.h"
#include "kits/LocalizationKit.h"
#include "kits/PublisherKit.h"
#include "lab/wallet/Wallet.h"
#include "screens/shared/Controls.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreView.h"
#include "services/KestroPurchasing.h"
#include "services/MobileNotifications.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameSystem;
using namespace Controls;
using KestroLibrary::KestroPurchasing;

namespace {

constexpr char NextFreeCoinsKey[] = "NextFreeCoins";
constexpr char StoreObKey[] = "StoreOb";
/// Hours. The timer leaves whole days out, so a day's wait would show 00:00:00 at its start.
constexpr int LongestGiftWait = 23;
/// The most that the gift's label shows whole, and as much as a coin pack that is sold.
constexpr int MostGiftCoins = 100'000;

/// 0 for a product that is no coin pack.
int CoinsIn(const std::string& productId) {
    // Callers use the result as a condition, so a listed product with zero coins counts as no coin
    // pack.
    const auto* product = std::ranges::find(PaidProducts, productId, &PaidProduct::id);
    return product == std::end(PaidProducts) ? 0 : product->coins;
}

void ReportStorePress(const std::string& control) {
    ReportPress("UIGroup/Top View Canvas/Store View/Holder/StoreBgMask/" + control);
}

/// 12500 gives "12,500".
std::string GroupDigits(int number) {
    // Commas go in from the right, so an insertion never shifts a place still to come: 1234567
    // gets them at 4 and then 1, which gives "1,234,567". For a negative number the loop stops at
    // place 1, so -100 does not gain a comma after its sign.
    std::string text = std::to_string(number);
    for (auto place = std::ssize(text) - 3; place > (number < 0 ? 1 : 0); place -= 3)
        text.insert(static_cast<std::size_t>(place), ",");
    return text;
}

/// Whole days are left out.
std::string TimerText(std::chrono::seconds left) {
    // A time already past is raised to zero before the split. 3725 seconds gives "01:02:05".
    const std::chrono::hh_mm_ss time(std::max(left, std::chrono::seconds(0)) % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

void StoreViewController::Describe(TypeBuilder<StoreViewController>& type) {
    type.Extends<MenuController>()
        .Required("view", &StoreViewController::view)
        .Required("purchaseBtnPrefab", &StoreViewController::purchaseBtnPrefab)
        .Required("obHand", &StoreViewController::obHand)
        .Field("freeCoinReward", &StoreViewController::freeCoinReward)
        .Within(1, MostGiftCoins)
        .Field("timeToGift", &StoreViewController::timeToGift)
        .Within(1, LongestGiftWait)
        .Operation("MakePurchase", &StoreViewController::MakePurchase);
}

void StoreViewController::OnCreate() {
    SetMenuView(view->GetObject());
}

void StoreViewController::OnStart() {
    // Must be set before the routine below builds the rows, since SetPurchaseButtons reads the
    // products from it.
    iapConfig = ConfigLibrary::Instance->GetConfigByType<IAPConfig>();
    OnTap(view->freeCoinsBtn, *this, [this] { GetFreeCoins(); });
    CheckFreeCoinsTimer();
    StartRoutine(DelayedSetPurchasedButtons());
    if (const Ref<KestroPurchasing> purchasing = KestroPurchasing::Instance) {
        // Until this subscription exists, KestroPurchasing leaves consumables pending, so a coin
        // pack reported earlier is not marked as delivered without being paid.
        purchasing->OnPurchase.Subscribe(*this, std::bind_front(&StoreViewController::OnPurchaseReceived, this));
        purchasing->OnPurchaseAnalyticEvent().Subscribe(
            *this, std::bind_front(&StoreViewController::OnPurchaseAnalyticEvent, this));
    }
    GameEvents::Receive<GameEvents::ObEvents::ActivateStoreOb>().Subscribe(*this, [this] { ActivateStoreOb(); });
}

void StoreViewController::OpenMenu() {
    if (!Core::IsObDone())
        return;
    MenuController::OpenMenu();
    kits::Analytics().Design("OpenGameMenu:StoreMenu");
    ReportPress("UIGroup/Top View Canvas/CurrencyView/Background (BTN)");
    Hide(obHand);
    obStoreActive = false;
    // Makes WasEverOpened true from here on. An opening refused during the onboarding does not
    // count.
    Settings::SetFlag(StoreObKey);
    kits::Publisher().ShopEntered("coin_shop");
}

void StoreViewController::CloseMenu() {
    MenuController::CloseMenu();
    ReportStorePress("CloseBtn");
    // Without a saved time there is no wait to announce.
    const std::optional<DateTime> giftTime = NextGiftTime();
    if (!giftTime)
        return;
    Log::Info("Next Gift Time: " + Clock::Format(*giftTime));
    if (const Ref<MobileNotifications> notifications = MobileNotifications::Instance)
        notifications->SetUpAndroidNotification("Free Gift!", "Your free gift is now available to collect!", *giftTime,
                                                "default", "default");
}

// The state lasts until an OpenMenu that gets past the onboarding check, which hides the hand and
// clears the flag.
void StoreViewController::ActivateStoreOb() {
    Show(obHand);
    obStoreActive = true;
}

bool StoreViewController::WasEverOpened() {
    return Settings::GetFlag(StoreObKey);
}

Routine StoreViewController::DelayedSetPurchasedButtons() {
    // The readiness test after the two waits also protects SetPurchaseButtons, which uses
    // KestroPurchasing::Instance without checking it.
    co_await Until([] { return GameManager::Instance->KestroPurchasingRoutineChecked(); });
    co_await NextFrame();
    if (KestroPurchasing::IsReady())
        SetPurchaseButtons();
}

void StoreViewController::SetPurchaseButtons() {
    for (const StoreProduct& product : iapConfig->Products()) {
        const std::string& id = product.ProductId();
        // Shown only while the store has no price of its own for the product: 4.99 gives "$4.99".
        const std::string listPrice = fmt::format("${:.2f}", product.Price());
        const PurchaseButton& row = Instantiate(*purchaseBtnPrefab, view->contentHolder.Get());
        row.GetObject().SetName(id);
        row.purchaseIcon->SetSprite(product.Icon());
        row.priceTxt->SetText(KestroPurchasing::Instance->GetLocalizedPrice(listPrice, id));
        row.purchaseNameTxt->SetText(product.ProductName() + " \n" + kits::Localized("COINS"));
        // The lambda keeps its own copy of the id, so a later tap does not depend on the loop's
        // reference.
        OnTap(row.purchaseBtn, *this, [this, id] { MakePurchase(id); });
        if (id == GameManager::NoAdsProduct) {
            noAdsBtn = row.GetObject();
            row.purchaseNameTxt->SetText(kits::Localized("NO_ADS"));
            // A purchase delivered before this row existed had nothing to hide, so the row takes
            // its state from the flag here.
            Show(noAdsBtn, !GameManager::noAdsPurchased);
        }
    }
}

void StoreViewController::MakePurchase(const std::string& productId) {
    Vibrations::LightVibration();
    if (KestroPurchasing::Instance)
        KestroPurchasing::Instance->InitiatePurchase(productId);
}

// Runs inside KestroPurchasing's Deliver, before the settings are committed. Non-consumables are
// delivered at every report, which DeliverNoAds can bear because it only sets the same state
// again. An id that is neither a coin pack nor the no-ads product is counted in the analytics but
// pays nothing here.
void StoreViewController::OnPurchaseReceived(const std::string& key, bool /*restore*/) {
    Vibrations::SuccessVibration();
    kits::Analytics().Design("IAP:" + key);
    if (const int coins = CoinsIn(key)) {
        Wallet::Instance->Earn(coins);
        kits::Analytics().Coins(kits::ResourceFlow::Source, coins, "IAP");
    } else if (key == GameManager::NoAdsProduct) {
        DeliverNoAds();
    }
}

void StoreViewController::DeliverNoAds() {
    // The saved flag outlasts this run; the static one is what the ad code and the product row
    // test during it.
    Settings::SetFlag(Strings::Prefs::NoAdsPurchased);
    GameManager::noAdsPurchased = true;
    Log::Info("IAP Deactivate From Calls");
    // Empty when the purchase arrives before SetPurchaseButtons has made the row.
    if (noAdsBtn)
        Hide(noAdsBtn);
    kits::Ads().HideBanner();
}

// Raised ahead of OnPurchase for the same delivery, so it only reports what was spent and
// received; the paying out belongs to OnPurchaseReceived.
void StoreViewController::OnPurchaseAnalyticEvent(double price, const std::string& currencyCode,
                                                  const std::string& productID, const std::string& transactionID) {
    kits::Transaction purchase{
        .name = "shop_transaction", .location = "Shop", .productId = productID, .transactionId = transactionID};
    purchase.spent.realCurrency = kits::Money{currencyCode, price};
    if (const int coins = CoinsIn(productID))
        purchase.received = kits::Goods::Coins(coins);
    else if (productID == GameManager::NoAdsProduct)
        purchase.received.items.push_back({"no_ads", "iap", 1});
    kits::Publisher().InAppPurchase(purchase);
}

void StoreViewController::GetFreeCoins() {
    ReportStorePress("Scroll View/Viewport/Content/FreeCoinsBtn");
    Vibrations::LightVibration();
    Wallet::Instance->Earn(freeCoinReward);
    kits::Analytics().Design("CollectedFreeGift");
    kits::Analytics().Coins(kits::ResourceFlow::Source, freeCoinReward, "Free_Coins");
    // If the old time stayed, it would already be past, and CountDown would end at once with the
    // gift ready again. With no key, CountDown starts a full wait.
    Settings::DeleteKey(NextFreeCoinsKey);
    DeactivateFreeCoins();
}

void StoreViewController::CheckFreeCoinsTimer() {
    // Ready takes two forms: no saved time, as before the first gift, or a saved time that has
    // passed, since CountDown leaves it in place when it ends. The empty case comes first because
    // the comparison dereferences the value.
    if (const std::optional<DateTime> giftTime = NextGiftTime(); !giftTime || Clock::Now() >= *giftTime)
        ActivateFreeCoins();
    else
        DeactivateFreeCoins();
}

void StoreViewController::ActivateFreeCoins() {
    ShowGiftReady(true);
    view->freeCoinsTxt->SetText(GroupDigits(freeCoinReward));
}

void StoreViewController::DeactivateFreeCoins() {
    ShowGiftReady(false);
    // An earlier countdown must end first, or two would write to the same label and each would
    // activate the gift.
    countdown.Stop();
    countdown = StartRoutine(CountDown());
}

void StoreViewController::ShowGiftReady(bool ready) {
    // The button and the two labels switch together, so the gift cannot be tapped while the timer
    // is showing.
    view->freeCoinsBtn->SetInteractable(ready);
    Show(view->timerTxtHolder, !ready);
    Show(view->coinsTxtHolder, ready);
}

std::optional<DateTime> StoreViewController::NextGiftTime() const {
    if (!Settings::HasKey(NextFreeCoinsKey))
        return std::nullopt;
    // With a wait of 4 hours at 10:00, the latest time is 14:00. A saved 13:00 is returned as it
    // stands, while a saved 18:00 gives 14:00.
    const DateTime latest = Clock::Now() + std::chrono::hours(timeToGift);
    const std::optional<DateTime> stored = Clock::Parse(Settings::GetString(NextFreeCoinsKey));
    return stored && *stored <= latest ? *stored : latest;
}

Routine StoreViewController::CountDown() {
    const DateTime giftTime = NextGiftTime().value_or(Clock::Now() + std::chrono::hours(timeToGift));
    // Written back at once, because a missing or corrected time is worked out from the present
    // moment and would otherwise slide forward with each reading.
    Settings::SetString(NextFreeCoinsKey, Clock::Format(giftTime));
    // The clock is read once, then each wait takes one second off. The text is set before the
    // test, so 2 seconds left shows 00:00:02, 00:00:01 and 00:00:00 before the gift appears. A
    // time already past shows zero and ends without waiting.
    for (std::chrono::seconds left = giftTime - Clock::Now();; --left) {
        view->timerTxt->SetText(TimerText(left));
        if (left.count() <= 0)
            break;
        co_await Seconds(1);
    }
    ActivateFreeCoins();
}
