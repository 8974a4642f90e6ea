/*
 * Hands the lab's component and helper types to the engine's registration in one call, grouped as
 * wallet, fusion, headquarters and cards.
 */
#include "lab/LabTypes.h"

#include "lab/cards/CardCollection.h"
#include "lab/cards/CardFolder.h"
#include "lab/cards/CardInventoryController.h"
#include "lab/cards/CardsInventoryView.h"
#include "lab/cards/HeroCard.h"
#include "lab/cards/HeroCardUpgradeWindow.h"
#include "lab/cards/HeroCardView.h"
#include "lab/cards/UpgradeToastView.h"
#include "lab/fusion/HeroLab.h"
#include "lab/fusion/HeroMaterial.h"
#include "lab/fusion/PlayerLabController.h"
#include "lab/headquarters/Headquarter.h"
#include "lab/headquarters/HeroHQView.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/headquarters/Upgradable.h"
#include "lab/headquarters/UpgradeButton.h"
#include "lab/wallet/CoinBalanceController.h"
#include "lab/wallet/Wallet.h"

// Types are listed by hand as template arguments, so a new one needs both its header above and its
// name in a group here. Some, such as CoinBalanceView and HQProgressUI, have no include of their
// own name and come in through another header.
void RegisterLabTypes() {
    using engine::RegisterTypes;
    RegisterTypes<Wallet, CoinBalanceController, CoinBalanceView>();
    RegisterTypes<HeroLab, Element, BodyPart, PlayerLabController>();
    RegisterTypes<HeroHqController, HeroHQView, HQProgressUI, Headquarter, UpgradeButton, Upgradable>();
    RegisterTypes<CardInventoryController, CardsInventoryView, CardCollection, CardFolder, HeroCard, HeroCardView,
                  HeroCardUpgradeWindow, UpgradeToastView>();
}
