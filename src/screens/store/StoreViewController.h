#pragma once

#include "engine/time/Clock.h"
#include "screens/menu/MenuController.h"

class IAPConfig;
class PurchaseButton;
class StoreView;

/// The store menu: sells the catalogue's products, delivers purchases, and hands out a free gift on a timer.
class StoreViewController final : public MenuController {
public:
    static void Describe(engine::TypeBuilder<StoreViewController>& type);

    /// Does nothing during the onboarding.
    void OpenMenu() override;
    /// Also schedules a notification for the next free gift.
    void CloseMenu() override;

    /// The hand points at the coin display, and the lab takes no taps.
    bool ObStoreActive() const { return obStoreActive; }
    void ActivateStoreOb();
    static bool WasEverOpened();

    void MakePurchase(const std::string& productId);
    void OnPurchaseReceived(const std::string& key, bool restore);
    void OnPurchaseAnalyticEvent(double price, const std::string& currencyCode, const std::string& productID,
                                 const std::string& transactionID);

    void GetFreeCoins();
    void CheckFreeCoinsTimer();
    void ActivateFreeCoins();
    void DeactivateFreeCoins();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine DelayedSetPurchasedButtons();
    void SetPurchaseButtons();
    void DeliverNoAds();
    void ShowGiftReady(bool ready);
    engine::Routine CountDown();
    /// None while the gift is ready. A time further ahead than one wait, or one that cannot be read, counts as now plus
    /// the wait, so that a clock set ahead and put right again does not lock the gift for longer.
    std::optional<engine::DateTime> NextGiftTime() const;

    engine::Ref<StoreView> view;
    engine::Ref<PurchaseButton> purchaseBtnPrefab;
    engine::Ref<engine::SceneObject> obHand;
    int freeCoinReward = 0;
    int timeToGift = 0; ///< Hours from one gift to the next.

    engine::Ref<IAPConfig> iapConfig;
    engine::Ref<engine::SceneObject> noAdsBtn; ///< The row of the no-ads product.
    engine::RoutineHandle countdown;
    bool obStoreActive = false;
};
