/*
 * Reads and writes the saved coins, clamped on both ways so that a negative stored value reads as
 * 0.
 */
#include "core/progress/CoinBalance.h"

#include "core/progress/Strings.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace GameSystem::CoinBalance {

int Saved() {
    return std::max(0, Settings::GetInt(Strings::Prefs::Currency));
}

int Deposit(int balance, std::int64_t amount) {
    // The sum is made in 64 bits, so a full balance plus 1 is clamped instead of wrapping.
    const int stored = static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
    Settings::SetInt(Strings::Prefs::Currency, stored);
    return stored;
}

} // namespace GameSystem::CoinBalance
