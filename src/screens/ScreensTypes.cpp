/*
 * Hands the screens' component classes to the engine's RegisterTypes in six calls that group them
 * by screen. The classes are passed as template arguments, so their full headers are included
 * above. A component added to a screen needs both its include and its place in one of the lists.
 */
#include "screens/ScreensTypes.h"

#include "screens/battle/BattleLabUpgradeToastView.h"
#include "screens/battle/BattleLabUpgradeView.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"
#include "screens/giftbox/GiftBoxController.h"
#include "screens/giftbox/GiftBoxView.h"
#include "screens/invasion/InvasionView.h"
#include "screens/invasion/InvasionViewController.h"
#include "screens/lab/ButtonSide.h"
#include "screens/lab/LabView.h"
#include "screens/lab/LabViewController.h"
#include "screens/loading/ConsentDialogue.h"
#include "screens/loading/LoadingScreen.h"
#include "screens/loading/LoadingSpinner.h"
#include "screens/menu/UiManager.h"
#include "screens/offers/HeroPackOfferController.h"
#include "screens/offers/HeroPackOfferView.h"
#include "screens/offers/PassiveRewardController.h"
#include "screens/offers/PassiveRewardView.h"
#include "screens/settings/SettingsController.h"
#include "screens/settings/SettingsView.h"
#include "screens/shared/TimingMiniGame.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreView.h"
#include "screens/store/StoreViewController.h"

// Has to run before content that names one of these classes is loaded.
void RegisterScreensTypes() {
    using engine::RegisterTypes;
    RegisterTypes<LoadingScreen, LoadingSpinner, ConsentDialogue, UiManager, TimingMiniGame>();
    RegisterTypes<LabViewController, LabView, ButtonSide, SettingsController, SettingsView>();
    RegisterTypes<StoreViewController, StoreView, PurchaseButton>();
    RegisterTypes<HeroPackOfferController, HeroPackOfferView, PassiveRewardController, PassiveRewardView>();
    // The controller's view field is Required, so content that holds the controller needs
    // BattleView registered as well.
    RegisterTypes<BattleViewController, BattleView, BattleLabUpgradeView, BattleLabUpgradeToastView>();
    RegisterTypes<InvasionViewController, InvasionView, GiftBoxController, GiftBoxView>();
}
