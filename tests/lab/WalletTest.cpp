/*
 * Checks that the wallet keeps its balance within range, saves it, shows it on the coin label and
 * exists only once. The saved "Currency" is set before the wallet is spawned, since that is where
 * its balance comes from.
 */
#include "lab/wallet/Wallet.h"

#include "core/GameEvents.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class WalletTest : public GameTest {
protected:
    WalletTest() { GameEvents::Init(); }

    Wallet& SpawnWallet() { return Spawn<Wallet>("components: {Wallet: {}}"); }
    static std::string Shown() { return Named("CoinPill/Label").Require<Text>().GetText(); }
};

} // namespace

TEST_F(WalletTest, ChangesAreSavedAndShownAndOnlyEarningsGlow) {
    Settings::SetInt("Currency", 300);
    Wallet& wallet = SpawnWallet();
    Spawn("extends: scenes/game/coin_balance");
    RunFrames();
    EXPECT_EQ(Shown(), "300");

    // Spending more than the 300 coins held empties the wallet and does not go below 0.
    wallet.Spend(500);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(Named("CoinGlow").IsActive());

    wallet.Earn(40);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(Settings::GetInt("Currency"), 40);
    EXPECT_TRUE(Named("CoinGlow").IsActive());
}

TEST_F(WalletTest, TheBalanceIsNeverNegativeAndDoesNotWrap) {
    Settings::SetInt("Currency", -7);
    Wallet& wallet = SpawnWallet();
    EXPECT_EQ(wallet.Balance(), 0);
    // The saved -7 counted as 0, so this fills the wallet exactly, and the 5 coins after it must
    // change nothing.
    wallet.Earn(INT_MAX);
    wallet.Earn(5);
    EXPECT_EQ(wallet.Balance(), INT_MAX);
}

TEST_F(WalletTest, ASecondWalletRemovesItself) {
    const Wallet& first = SpawnWallet();
    // The second wallet is held by a Ref, which turns false once its object has been destroyed in
    // the frames that follow.
    const Ref<Wallet> second = SpawnWallet();
    RunFrames();
    EXPECT_EQ(Wallet::Instance.Get(), &first);
    EXPECT_FALSE(second);
}
