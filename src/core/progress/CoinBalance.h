#pragma once

#include <cstdint>

/// The saved coin balance and its one rule: it stays between 0 and the largest integer. The wallet keeps it while the
/// game scene runs; a start pays what is owed into it before the wallet reads it.
namespace GameSystem::CoinBalance {

int Saved();
/// Saves `balance` plus `amount` (negative for a payment) held to the rule, and gives the new balance.
int Deposit(int balance, std::int64_t amount);

} // namespace GameSystem::CoinBalance
