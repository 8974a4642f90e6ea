#pragma once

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
