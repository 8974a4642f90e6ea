#pragma once

#include <cstdint>

/// Kills the game with SIGKILL while the bot plays and buys, starts it again, and checks that nothing was lost: the
/// save opens undamaged, the coins and the upgrades together are worth what they were, and every purchase that was
/// paid for is delivered exactly once, and so is the reward of every counted win. A sixth of the kills each are aimed
/// into a purchase, an upgrade, the moments between a win's count and its coins, those before an invasion's crate,
/// and the frame of a tap that earned something, after the tap and before the frame is saved.
namespace KillTrial {

struct Tally {
    int kills = 0;
    int purchases = 0;
    int unfinishedPurchases = 0; ///< Kills that fell between a payment and the store's note of its delivery.
    int unpaidWins = 0;          ///< Kills that fell between a win's count and the payment of its coins.
    int unopenedCrates = 0;      ///< Kills that fell between an invasion's win and the opening of its crate.
};

/// Throws at the first loss. `tally` is kept up to date.
void Run(std::uint64_t seed, int kills, Tally& tally);

} // namespace KillTrial
