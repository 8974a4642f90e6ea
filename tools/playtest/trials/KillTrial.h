#pragma once

#include <cstdint>

/// Kills the game with SIGKILL while the bot plays and buys, starts it again, and checks that nothing was lost: the
/// save opens undamaged, the coins and the upgrades together are worth what they were, and every purchase that was
/// paid for is delivered exactly once. A third of the kills are aimed into a purchase and a third into an upgrade.
namespace KillTrial {

struct Tally {
    int kills = 0;
    int purchases = 0;
    int unfinishedPurchases = 0; ///< Kills that fell between a payment and the store's note of its delivery.
};

/// Throws at the first loss. `tally` is kept up to date.
void Run(std::uint64_t seed, int kills, Tally& tally);

} // namespace KillTrial
