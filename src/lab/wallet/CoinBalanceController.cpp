/*
 * Shows the wallet's balance when the scene starts and again after each spend or gain; the events
 * carry no amount, so every redraw reads the number afresh from the wallet.
 */
#include "lab/wallet/CoinBalanceController.h"

#include "core/GameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "lab/wallet/Wallet.h"

using namespace engine;

void CoinBalanceView::Describe(TypeBuilder<CoinBalanceView>& type) {
    type.Required("coinsBalance", &CoinBalanceView::coinsBalance).Required("coinGlow", &CoinBalanceView::coinGlow);
}

void CoinBalanceView::OnValidate() {
    // Asks for the animator at validation, because OnEarned relies on it being on the glow's
    // object.
    coinGlow->Require<Animator>();
}

void CoinBalanceController::Describe(TypeBuilder<CoinBalanceController>& type) {
    type.Required("view", &CoinBalanceController::view);
}

void CoinBalanceController::OnStart() {
    // ShowBalance uses the wallet unchecked, so without one this neither draws nor subscribes.
    if (!Wallet::Instance) {
        Log::Error("Please add wallet to scene");
        return;
    }
    ShowBalance();
    GameEvents::Receive<GameEvents::SpentCurrency>().Subscribe(*this, [this] { ShowBalance(); });
    GameEvents::Receive<GameEvents::EarnedCurrency>().Subscribe(*this, [this] { OnEarned(); });
}

void CoinBalanceController::ShowBalance() const {
    view->coinsBalance->SetNumber(Wallet::Instance->Balance());
}

void CoinBalanceController::OnEarned() const {
    ShowBalance();
    // Activating a glow that is already active would let it run on; the Rebind after it sends the
    // animation back to its start.
    view->coinGlow->SetActive(true);
    view->coinGlow->Require<Animator>().Rebind();
}
